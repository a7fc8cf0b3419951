#include "OutputNameMeasure.h"

#include "BenchContext.h"
#include "MarkdownTable.h"
#include "engine/GSCompressor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {
    constexpr double aimMilliseconds = 50.0;

    /** Fills folder with name.pdf and name_1.pdf to name_(count - 1).pdf; false when a file cannot be made. */
    bool fillWithVariants(const QString& folder, int count)
    {
        QDir().mkpath(folder);
        for (int number = 0; number < count; ++number) {
            const QString name = number == 0 ? QStringLiteral("a.pdf") : QStringLiteral("a_%1.pdf").arg(number);
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly)) {
                return false;
            }
        }
        return true;
    }

    constexpr int existingNames = 20000;
    constexpr int sameNamedDocuments = 5000;
    constexpr int sliceOfDocuments = 500;

    /**
     * Delivers sameNamedDocuments copies of one a.pdf into a folder of existingNames other files, as a run
     * of that many same-named documents does, and times each delivery. Empty times when a step failed.
     */
    QList<double> deliverSameNamed(const QString& workFolder, QString& lastName)
    {
        const QString folder = workFolder + QStringLiteral("/same-named/out");
        const QString sources = workFolder + QStringLiteral("/same-named/in");
        QDir(workFolder + QStringLiteral("/same-named")).removeRecursively();
        QDir().mkpath(folder);
        QDir().mkpath(sources);
        for (int number = 0; number < existingNames; ++number) {
            QFile file(folder + QStringLiteral("/existing-%1.pdf").arg(number, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly)) {
                return {};
            }
        }
        const QString document = sources + QStringLiteral("/a.pdf");
        const QByteArray content(4096, 'x');
        QFile source(document);
        if (!source.open(QIODevice::WriteOnly) || source.write(content) != content.size()) {
            return {};
        }
        source.close();
        GSCompressor::forgetFolderListings();
        GSCompressor compressor;
        QList<double> times;
        for (int number = 0; number < sameNamedDocuments; ++number) {
            // Each delivery moves its copy away, as a compression's finished copy goes.
            const QString copy = sources + QStringLiteral("/copy.pdf");
            if (!QFile::copy(document, copy)) {
                return {};
            }
            QElapsedTimer timer;
            timer.start();
            if (compressor.deliverCopy(copy, Delivery::SourceUnchanged, document, folder) != GSCompressor::Success) {
                return {};
            }
            times << static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        lastName = compressor.fileName();
        QDir(workFolder + QStringLiteral("/same-named")).removeRecursively();
        return times;
    }
} // namespace

QString OutputNameMeasure::run(const BenchContext& context)
{
    QString section = QStringLiteral("## 8. Choosing a free output name\n\n");
    MarkdownTable table({ QStringLiteral("names taken"), QStringLiteral("name chosen"),
                            QStringLiteral("median time (ms)"), QStringLiteral("aim (ms)") },
        QStringLiteral("rrrr"));
    for (const int count : { 100, 5000 }) {
        const QString folder = context.workFolder + QStringLiteral("/names-%1").arg(count);
        QDir(folder).removeRecursively();
        if (!fillWithVariants(folder, count)) {
            return section + QStringLiteral("The folder of taken names could not be made.\n");
        }
        QList<double> times;
        QString chosen;
        for (int run = 0; run < qMax(3, context.repetitions); ++run) {
            chosen = QStringLiteral("a.pdf");
            QElapsedTimer timer;
            timer.start();
            GSCompressor::makeUniqueFileName(folder, chosen, 0);
            times << static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        table.addRow({ QString::number(count), chosen, MarkdownTable::number(median(times), 2),
            MarkdownTable::number(aimMilliseconds, 0) });
        QDir(folder).removeRecursively();
    }
    section += QStringLiteral("One listing of the folder, then a lookup per candidate name; the naming lock is held "
                              "for that time only.\n\n");
    section += table.toMarkdown();

    // Many documents of one name into one large folder: the folder is listed once for the run and the
    // listing kept up to date, so the last delivery costs what the first did.
    QString lastName;
    const QList<double> times = deliverSameNamed(context.workFolder, lastName);
    section += QStringLiteral("\n%1 documents named a.pdf delivered one after another into a folder of %2 other "
                              "files (each delivery flushed to the disk, as every delivery is):\n\n")
                   .arg(sameNamedDocuments)
                   .arg(existingNames);
    if (times.isEmpty()) {
        return section + QStringLiteral("The folder or a delivery could not be made.\n");
    }
    double total = 0;
    for (const double each : times) {
        total += each;
    }
    MarkdownTable deliveries({ QStringLiteral("last name"), QStringLiteral("total (s)"),
                                 QStringLiteral("median, first %1 (ms)").arg(sliceOfDocuments),
                                 QStringLiteral("median, last %1 (ms)").arg(sliceOfDocuments) },
        QStringLiteral("lrrr"));
    deliveries.addRow({ lastName, MarkdownTable::number(total / 1000.0, 1),
        MarkdownTable::number(median(times.mid(0, sliceOfDocuments)), 2),
        MarkdownTable::number(median(times.mid(times.size() - sliceOfDocuments)), 2) });
    return section + deliveries.toMarkdown();
}
