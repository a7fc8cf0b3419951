#include "worker/PopplerDocument.h"

#include "engine/PdfPassword.h"

#include <QFile>
#include <cmath>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace {
    // Enough to see a line of text or a picture on a page, cheap enough for hundreds of pages.
    constexpr double inkDotsPerInch = 18.0;
    constexpr double pointsPerInch = 72.0;

    const QString stringOption = QStringLiteral("-sPDFPassword=");
    const QString tokenOption = QStringLiteral("-dPDFPassword=");

    // Poppler tells every oddity of a damaged document on standard error, thousands of lines for some;
    // what a page shows is the answer that counts, and the worker's error stream is kept for its own news.
    void discardMessage(const std::string&, void*) { }

    void silencePoppler()
    {
        static const bool silenced = [] {
            poppler::set_debug_error_function(discardMessage, nullptr);
            return true;
        }();
        Q_UNUSED(silenced)
    }

    std::unique_ptr<poppler::page> pageOf(const poppler::document& document, int index)
    {
        if (index < 0 || index >= document.pages()) {
            return nullptr;
        }
        return std::unique_ptr<poppler::page>(document.create_page(index));
    }

    bool isTurnedSideways(const poppler::page& page)
    {
        const poppler::page::orientation_enum orientation = page.orientation();
        return orientation == poppler::page::landscape || orientation == poppler::page::seascape;
    }
} // namespace

PopplerDocument::PopplerDocument(const QString& path, const QByteArray& password)
    : m_document(load(path, password))
{
}

std::unique_ptr<poppler::document> PopplerDocument::load(const QString& path, const QByteArray& password)
{
    silencePoppler();
    const std::string passwordBytes = password.toStdString();
    // The one password may be the user's or the owner's; Poppler tries it as both.
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(QFile::encodeName(path).toStdString(), passwordBytes, passwordBytes));
    if (document && document->is_locked()) {
        document.reset();
    }
    return document;
}

PopplerDocument::PopplerDocument(const QString& path, const QString& passwordArgument)
    : PopplerDocument(path, passwordOf(passwordArgument))
{
    if (isOpen() || !passwordArgument.startsWith(stringOption)) {
        return;
    }
    const QList<QByteArray> forms = PdfPassword::encodings(passwordArgument.mid(stringOption.size()));
    for (int index = 1; index < forms.size() && !isOpen(); ++index) {
        m_document = load(path, forms.at(index));
    }
}

PopplerDocument::~PopplerDocument() = default;

int PopplerDocument::pageCount() const { return m_document ? m_document->pages() : 0; }

QSizeF PopplerDocument::pageSize(int index) const
{
    if (!m_document) {
        return QSizeF();
    }
    const std::unique_ptr<poppler::page> page = pageOf(*m_document, index);
    if (!page) {
        return QSizeF();
    }
    const poppler::rectf box = page->page_rect(poppler::crop_box);
    const QSizeF size(std::abs(box.width()), std::abs(box.height()));
    return isTurnedSideways(*page) ? size.transposed() : size;
}

PageImage PopplerDocument::render(int index, double dotsPerInch) const
{
    const QSizeF size = pageSize(index);
    if (size.isEmpty() || dotsPerInch <= 0) {
        return PageImage();
    }
    const double pixels = size.width() * size.height() * std::pow(dotsPerInch / pointsPerInch, 2);
    if (pixels > double(maximumPixels)) {
        dotsPerInch *= std::sqrt(double(maximumPixels) / pixels);
    }
    const std::unique_ptr<poppler::page> page = pageOf(*m_document, index);
    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
    renderer.set_image_format(poppler::image::format_argb32);
    const poppler::image image = renderer.render_page(page.get(), dotsPerInch, dotsPerInch);
    if (!image.is_valid() || image.format() != poppler::image::format_argb32) {
        return PageImage();
    }
    const qint64 byteCount = static_cast<qint64>(image.bytes_per_row()) * image.height();
    return PageImage(image.width(), image.height(), image.bytes_per_row(),
        QByteArray(image.const_data(), static_cast<int>(byteCount)));
}

bool PopplerDocument::pageShowsInk(int index) const { return render(index, inkDotsPerInch).showsInk(); }

QByteArray PopplerDocument::passwordOf(const QString& passwordArgument)
{
    if (passwordArgument.startsWith(stringOption)) {
        return passwordArgument.mid(stringOption.size()).toUtf8();
    }
    // The token form carries the bytes as a hexadecimal string: <414243>.
    if (passwordArgument.startsWith(tokenOption)) {
        const QString token = passwordArgument.mid(tokenOption.size());
        if (token.startsWith(QLatin1Char('<')) && token.endsWith(QLatin1Char('>'))) {
            return QByteArray::fromHex(token.mid(1, token.size() - 2).toLatin1());
        }
    }
    return QByteArray();
}
