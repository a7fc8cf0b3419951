#include "ViewRenderMeasure.h"

#include "BenchContext.h"
#include "Corpus.h"
#include "GeneratedDocuments.h"
#include "MarkdownTable.h"
#include "engine/CompressSetting.h"
#include "engine/GSCompressor.h"
#include "ui/PageRenderClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace {
    // The view at 100 % on a screen of 96 dots per inch.
    constexpr double viewDotsPerInch = 96.0;
    constexpr double aimMilliseconds = 1000.0;
    constexpr int longDocumentPages = 1000;
    constexpr int shortDocumentPages = 10;

    /** The copy the view compares with: the document compressed at Medium into folder; empty when that failed. */
    QString compressedCopy(const QString& source, const QString& folder)
    {
        QDir().mkpath(folder);
        GSCompressor compressor;
        compressor.setMode(Medium);
        if (compressor.compress(source, folder, QString()) != GSCompressor::Success) {
            return QString();
        }
        return folder + QLatin1Char('/') + compressor.fileName();
    }

    /** Milliseconds from the request to both drawings, as the view receives them; NaN when the page failed. */
    double drawOnce(const QString& source, const QString& copy, int page)
    {
        PageRenderClient client(source, copy, QString(), nullptr);
        QEventLoop loop;
        PageRenderClient::Result drawn;
        QObject::connect(&client, &PageRenderClient::rendered, &loop, [&](const PageRenderClient::Result& result) {
            drawn = result;
            loop.quit();
        });
        QTimer::singleShot(std::chrono::minutes(2), &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        client.request(page, viewDotsPerInch, 1.0);
        loop.exec();
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return drawn.failed || drawn.before.isNull() || drawn.after.isNull() ? std::nan("") : elapsed;
    }

    double medianDrawing(const BenchContext& context, const QString& source, const QString& copy, int page)
    {
        QList<double> times;
        for (int run = 0; run < context.repetitions; ++run) {
            const double time = drawOnce(source, copy, page);
            if (std::isnan(time)) {
                return time;
            }
            times << time;
        }
        return median(times);
    }

    QString milliseconds(double value)
    {
        return std::isnan(value) ? QStringLiteral("failed") : MarkdownTable::number(value, 0);
    }

    void addRow(MarkdownTable& table, const BenchContext& context, const QString& name, int pages,
        const QString& source, const QString& folder, QList<double>& firstPages)
    {
        const QString copy = compressedCopy(source, folder);
        if (copy.isEmpty()) {
            table.addRow({ name, QString::number(pages), QStringLiteral("not compressed"), QString(), QString() });
            return;
        }
        const double first = medianDrawing(context, source, copy, 0);
        const double last = medianDrawing(context, source, copy, pages - 1);
        firstPages << first;
        table.addRow({ name, QString::number(pages), milliseconds(first), milliseconds(last),
            MarkdownTable::mebibytes(QFileInfo(source).size()) });
    }
} // namespace

QString ViewRenderMeasure::run(const BenchContext& context)
{
    const QString folder = context.workFolder + QStringLiteral("/view");
    QDir(folder).removeRecursively();
    MarkdownTable table({ QStringLiteral("Document"), QStringLiteral("Pages"), QStringLiteral("First page (ms)"),
                            QStringLiteral("Last page (ms)"), QStringLiteral("MiB") },
        QStringLiteral("lrrrr"));
    QList<double> firstPages;
    for (const CorpusDocument& document : context.corpus->documents()) {
        addRow(table, context, document.name, document.pages, document.path, folder + QLatin1Char('/') + document.name,
            firstPages);
    }
    for (const int pages : { shortDocumentPages, longDocumentPages }) {
        const QString name = QStringLiteral("text-%1-pages.pdf").arg(pages);
        const QString source = folder + QLatin1Char('/') + name;
        if (!GeneratedDocuments::writeTextDocument(source, pages)) {
            table.addRow({ name, QString::number(pages), QStringLiteral("not written"), QString(), QString() });
            continue;
        }
        addRow(table, context, name, pages, source, folder + QStringLiteral("/out-") + name, firstPages);
    }
    QList<double> drawn;
    for (const double time : qAsConst(firstPages)) {
        if (!std::isnan(time)) {
            drawn << time;
        }
    }
    const double slowest = drawn.isEmpty() ? std::nan("") : *std::max_element(drawn.cbegin(), drawn.cend());
    return QStringLiteral(
        "## The before-and-after view\n\n"
        "Time from the view's request for a page to both drawings (the document and its copy compressed at "
        "Medium) on the window's thread, through `PageRenderClient` and a worker process of its own, at %1 "
        "dots per inch (the view at 100 % on a screen of 96 dpi); median of %2 runs, each a new worker as "
        "the view starts one per request. The aim is under %3 ms for a page; the long document's first page "
        "should take what the short one's takes.\n\n%4\nSlowest first page: **%5 ms**.\n")
        .arg(viewDotsPerInch, 0, 'f', 0)
        .arg(context.repetitions)
        .arg(aimMilliseconds, 0, 'f', 0)
        .arg(table.toMarkdown(), milliseconds(slowest));
}
