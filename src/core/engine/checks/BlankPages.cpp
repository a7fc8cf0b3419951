#include "engine/checks/BlankPages.h"

#include "engine/candidates/BufferedFileSource.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <string>

namespace {
    // The interpreter's empty page is a few bytes ("q 0.1 0 0 0.1 0 0 cm Q"); a page with this much
    // content draws something, or at least is not the interpreter's empty page, and is not parsed.
    constexpr long long mostContentOfEmptyPage = 1024;

    /** Remembers whether the content paints anything: a path, text, a picture, a shading or a form. */
    class PaintFinder final : public QPDFObjectHandle::ParserCallbacks
    {
    public:
        void handleObject(QPDFObjectHandle object) override
        {
            static const std::array<std::string, 16> painting
                = { "f", "F", "f*", "S", "s", "B", "B*", "b", "b*", "sh", "Do", "Tj", "TJ", "'", "\"", "BI" };
            if (!m_paints && object.isOperator()) {
                const std::string name = object.getOperatorValue();
                m_paints = std::find(painting.cbegin(), painting.cend(), name) != painting.cend();
            }
        }
        void handleEOF() override { }
        bool paints() const { return m_paints; }

    private:
        bool m_paints = false;
    };

    long long contentLength(QPDFObjectHandle contents)
    {
        if (contents.isStream()) {
            QPDFObjectHandle length = contents.getDict().getKey("/Length");
            return length.isInteger() ? length.getIntValue() : mostContentOfEmptyPage + 1;
        }
        long long total = 0;
        if (contents.isArray()) {
            for (int index = 0; index < contents.getArrayNItems() && total <= mostContentOfEmptyPage; ++index) {
                total += contentLength(contents.getArrayItem(index));
            }
        }
        return total;
    }

    bool drawsNothing(QPDFPageObjectHelper& page)
    {
        if (contentLength(page.getObjectHandle().getKey("/Contents")) > mostContentOfEmptyPage) {
            return false;
        }
        PaintFinder finder;
        page.parseContents(&finder);
        return !finder.paints();
    }
} // namespace

int BlankPages::firstIn(const QString& path)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processInputSource(std::make_shared<BufferedFileSource>(QFile::encodeName(path).toStdString()));
        int number = 0;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            ++number;
            if (drawsNothing(page)) {
                return number;
            }
        }
    } catch (const std::exception&) {
        // A rewrite qpdf cannot read is refused by the rewrite's own check.
    }
    return 0;
}
