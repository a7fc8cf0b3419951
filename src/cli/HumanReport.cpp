#include "cli/HumanReport.h"

#include "documents/FileItem.h"
#include "engine/FitSearch.h"
#include "engine/ResultTable.h"
#include "foundation/FileNameText.h"

#include <QFileInfo>
#include <QTextCodec>
#include <unistd.h>

namespace {
    // Back to the start of the line and clear it, so that the next text replaces the progress line.
    const char* const clearLine = "\r\033[K";

    QString arrowForTerminal()
    {
        const QTextCodec* codec = QTextCodec::codecForLocale();
        const QString arrow = QStringLiteral("→");
        return codec != nullptr && codec->canEncode(arrow) ? arrow : QStringLiteral("->");
    }
} // namespace

HumanReport::HumanReport(std::FILE* out, std::FILE* err, bool quiet, bool verbose)
    : m_out(out)
    , m_err(err)
    , m_quiet(quiet)
    , m_verbose(verbose)
    , m_progress(!quiet && ::isatty(::fileno(err)) == 1)
    , m_arrow(arrowForTerminal())
{
}

void HumanReport::begin(const BatchSummary& summary) { drawProgress(summary); }

void HumanReport::documentFinished(const DocumentOutcome& outcome, const BatchSummary& summary)
{
    if (m_verbose) {
        for (const QString& step : outcome.steps) {
            printLine(m_err, QStringLiteral("%1: %2").arg(outcome.displayName, step));
        }
    }
    // Documents that never started when the run was stopped are counted in the summary only.
    const bool stoppedWhileRunning = outcome.status == DocumentOutcome::Status::Stopped && outcome.engineRan;
    if (outcome.status == DocumentOutcome::Status::Failed || stoppedWhileRunning) {
        printLine(m_err, documentLine(outcome));
    } else if (!m_quiet
        && (outcome.status == DocumentOutcome::Status::Delivered
            || outcome.status == DocumentOutcome::Status::Skipped)) {
        printLine(m_out, documentLine(outcome));
    }
    drawProgress(summary);
}

void HumanReport::stopping(const BatchSummary& summary)
{
    printLine(m_err, tr("Stopping: running compressions are stopped, nothing more is delivered."));
    drawProgress(summary);
}

void HumanReport::tick(const BatchSummary& summary) { drawProgress(summary); }

void HumanReport::end(const BatchSummary& summary)
{
    if (m_progressShown) {
        write(m_err, QString::fromLatin1(clearLine));
        m_progressShown = false;
    }
    if (!m_quiet) {
        printLine(m_out, summaryLine(summary));
    }
}

QString HumanReport::elapsedText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    const QString minutesAndSeconds
        = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600) {
        return minutesAndSeconds;
    }
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

QString HumanReport::documentLine(const DocumentOutcome& outcome) const
{
    if (outcome.status == DocumentOutcome::Status::Stopped) {
        return tr("%1: stopped").arg(outcome.displayName);
    }
    if (outcome.status == DocumentOutcome::Status::Skipped && !outcome.signatureFields.isEmpty()) {
        return tr("%1: left as it is: its signature %2 would be voided by any change (--invalidate-signatures "
                  "compresses it)")
            .arg(outcome.displayName, quotedNames(outcome.signatureFields));
    }
    if (outcome.status == DocumentOutcome::Status::Skipped) {
        return tr("%1: skipped, %2 exists").arg(outcome.displayName, outcome.outputPath);
    }
    if (outcome.missedTarget()) {
        return tr("%1: failed: smallest possible: %2, over %3; nothing written (--best-effort keeps it)")
            .arg(outcome.displayName, formatFileSize(outcome.smallestBytes), formatFileSize(outcome.targetBytes));
    }
    if (outcome.status != DocumentOutcome::Status::Delivered) {
        const QString reason = ResultTable::commandText(outcome.reasonCode(), outcome.page);
        const QString line
            = tr("%1: failed: %2")
                  .arg(outcome.displayName,
                      outcome.detail.isEmpty() ? reason : reason + QStringLiteral(": ") + outcome.detail);
        return outcome.keptCopyPath.isEmpty()
            ? line
            : line + QStringLiteral("; ") + tr("its copy is kept as %1").arg(outcome.keptCopyPath);
    }
    const QString sourceSize = formatFileSize(outcome.sourceBytes);
    QString line;
    if (outcome.keptAsItWas) {
        return tr("%1: %2, left as it was: %3").arg(outcome.displayName, sourceSize, unchangedReason(outcome));
    }
    if (outcome.outputBytes >= outcome.sourceBytes) {
        line = tr("%1: %2, delivered unchanged: %3").arg(outcome.displayName, sourceSize, unchangedReason(outcome));
    } else {
        line = tr("%1: %2 %3 %4, %5% saved")
                   .arg(outcome.displayName, sourceSize, m_arrow, formatFileSize(outcome.outputBytes))
                   .arg(BatchSummary::savedPercent(outcome.sourceBytes, outcome.outputBytes));
    }
    if (outcome.deliveredOverTarget()) {
        line += QLatin1Char(' ')
            + tr("(over %1: the smallest possible, kept for the best effort)").arg(formatFileSize(outcome.targetBytes));
    } else if (outcome.targetBytes > 0 && outcome.fitLevel != FitSearch::sourceLevel) {
        line += QLatin1Char(' ')
            + tr("(fits under %1 at level %2)").arg(formatFileSize(outcome.targetBytes)).arg(outcome.fitLevel);
    }
    if (outcome.replacedInPlace) {
        return line + QLatin1Char(' ') + tr("(replaced)");
    }
    const QString outputName = QFileInfo(outcome.outputPath).fileName();
    if (outputName != QFileInfo(outcome.sourcePath).fileName()) {
        line += QLatin1Char(' ') + tr("(as %1)").arg(outputName);
    }
    return line;
}

QString HumanReport::quotedNames(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names) {
        quoted << QLatin1Char('"') + FileNameText::forTerminal(name) + QLatin1Char('"');
    }
    return quoted.join(QStringLiteral(", "));
}

QString HumanReport::unchangedReason(const DocumentOutcome& outcome)
{
    if (outcome.targetBytes > 0 && outcome.fitLevel == FitSearch::sourceLevel) {
        return tr("it fits under %1 as it is").arg(formatFileSize(outcome.targetBytes));
    }
    if (outcome.keptForNavigation) {
        return tr("the rewrite would lose links or bookmarks");
    }
    return tr("no copy was smaller");
}

QString HumanReport::progressLine(const BatchSummary& summary) const
{
    return tr("Documents: %1 of %n, %2 %3 %4, %5", "", summary.total)
        .arg(summary.done())
        .arg(formatFileSize(summary.sourceBytes), m_arrow, formatFileSize(summary.outputBytes),
            elapsedText(summary.elapsedMs));
}

QString HumanReport::summaryLine(const BatchSummary& summary) const
{
    QString line = tr("Delivered: %1 of %n", "", summary.total).arg(summary.delivered);
    if (summary.failed > 0) {
        line += QStringLiteral(", ") + tr("failed: %n", "", summary.failed);
    }
    if (summary.stopped > 0) {
        line += QStringLiteral(", ") + tr("stopped: %n", "", summary.stopped);
    }
    if (summary.skipped > 0) {
        line += QStringLiteral(", ") + tr("skipped: %n", "", summary.skipped);
    }
    line += QStringLiteral("; ")
        + tr("%1 %2 %3 (%4% saved) in %5")
              .arg(formatFileSize(summary.sourceBytes), m_arrow, formatFileSize(summary.outputBytes))
              .arg(summary.savedPercent())
              .arg(elapsedText(summary.elapsedMs));
    return line;
}

void HumanReport::write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void HumanReport::printLine(std::FILE* stream, const QString& line)
{
    if (m_progressShown) {
        write(m_err, QString::fromLatin1(clearLine));
        m_progressShown = false;
    }
    // Names come from the file system: none may break the line or reach the terminal as a control sequence.
    write(stream, FileNameText::forTerminal(line) + QLatin1Char('\n'));
}

void HumanReport::drawProgress(const BatchSummary& summary)
{
    if (!m_progress) {
        return;
    }
    write(m_err, QString::fromLatin1(clearLine) + progressLine(summary));
    m_progressShown = true;
}
