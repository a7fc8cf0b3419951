#include "engine/candidates/InterpreterRewrite.h"

#include "engine/CompressSetting.h"
#include "engine/GSCompressor.h"
#include "engine/PdfPassword.h"
#include "engine/candidates/GreyRewriteCheck.h"
#include "engine/worker/InterpreterReport.h"
#include "engine/worker/WorkerRequest.h"
#include "engine/worker/WorkerVerdict.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
    const QString passwordOption = QStringLiteral("-sPDFPassword=");
    const QString quietOption = QStringLiteral("-dQUIET");

    // The interpreter reads '%' in an output file name as a page-number template.
    QString escapedOutputPath(const QString& path)
    {
        QString escaped = path;
        return escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    }

    /** The PostScript that sets how colour and grey pictures are encoded as JPEG at an effective level. */
    QString jpegSettings(int effectiveLevel)
    {
        const QString sampling = CompressSetting::keepsFullChroma(effectiveLevel) ? QStringLiteral("[1 1 1 1]")
                                                                                  : QStringLiteral("[2 1 1 2]");
        const QString dictionary
            = QStringLiteral("<< /QFactor %1 /Blend 1 /HSamples %2 /VSamples %2 >>")
                  .arg(QString::number(CompressSetting::jpegQFactor(effectiveLevel), 'f', 2), sampling);
        return QStringLiteral("<< /ColorImageDict %1 /GrayImageDict %1 >> setdistillerparams").arg(dictionary);
    }

    QString loggableArgument(const QString& argument)
    {
        if (!PdfPassword::isPasswordArgument(argument)) {
            return argument;
        }
        return argument.left(argument.indexOf(QLatin1Char('=')) + 1) + QStringLiteral("***");
    }

    // qpdf has found the byte form of the password that opens the document; the interpreter gets that one.
    QStringList withPasswordForm(QStringList arguments, const QByteArray& bytes)
    {
        if (!bytes.isEmpty()) {
            for (QString& argument : arguments) {
                if (PdfPassword::isPasswordArgument(argument)) {
                    const QString password = argument.mid(argument.indexOf(QLatin1Char('=')) + 1);
                    argument = PdfPassword::ghostscriptArgument(password, bytes);
                }
            }
        }
        return arguments;
    }
} // namespace

QStringList InterpreterRewrite::argumentsFor(
    int effectiveLevel, const QString& password, const QString& stagedSource, const QString& rewrite)
{
    const QString downsampleType = CompressSetting::downsampleType(effectiveLevel);
    const QString imageResolution = QString::number(CompressSetting::colorImageResolution(effectiveLevel));
    const QString threshold = QString::number(CompressSetting::downsampleThreshold(effectiveLevel), 'f', 1);

    QStringList arguments = {
        QStringLiteral("gs"),
        QStringLiteral("-sDEVICE=pdfwrite"),
        QStringLiteral("-dNOPAUSE"),
        QStringLiteral("-dBATCH"),
        // Said outright, whatever the library's default: the document may not touch any other file.
        QStringLiteral("-dSAFER"),
        quietOption,
    };
    if (!password.isEmpty()) {
        arguments << passwordOption + password;
    }
    arguments << QStringLiteral("-dColorImageDownsampleType=") + downsampleType
              << QStringLiteral("-dGrayImageDownsampleType=") + downsampleType
              << QStringLiteral("-sColorConversionStrategy=") + CompressSetting::colorConversionStrategy(effectiveLevel)
              << QStringLiteral("-dColorImageFilter=/DCTEncode") << QStringLiteral("-dGrayImageFilter=/DCTEncode")
              << QStringLiteral("-dMonoImageFilter=/CCITTFaxEncode") << QStringLiteral("-dDownsampleColorImages=true")
              << QStringLiteral("-dDownsampleGrayImages=true") << QStringLiteral("-dDownsampleMonoImages=true")
              << QStringLiteral("-dAutoFilterColorImages=false") << QStringLiteral("-dAutoFilterGrayImages=false")
              << QStringLiteral("-dColorImageDownsampleThreshold=") + threshold
              << QStringLiteral("-dGrayImageDownsampleThreshold=") + threshold
              << QStringLiteral("-dMonoImageDownsampleThreshold=1.0")
              << QStringLiteral("-dColorImageResolution=") + imageResolution
              << QStringLiteral("-dGrayImageResolution=") + imageResolution
              << QStringLiteral("-dMonoImageResolution=")
            + QString::number(CompressSetting::monoImageResolution(effectiveLevel))
              << QStringLiteral("-dPassThroughJPEGImages=")
            + (CompressSetting::reencodesJpegImages(effectiveLevel) ? QStringLiteral("false") : QStringLiteral("true"))
              // Pages keep the orientation the source gives them: the interpreter would turn a page, or every
              // page, by the direction most of its text runs in.
              << QStringLiteral("-dAutoRotatePages=/None")
              << QStringLiteral("-sOutputFile=") + escapedOutputPath(rewrite)
              // The encoder's quality has no option of its own: it is set by a line of PostScript, after
              // which -f names the document to read.
              << QStringLiteral("-c") << jpegSettings(effectiveLevel) << QStringLiteral("-f") << stagedSource;
    return arguments;
}

InterpreterRewrite::InterpreterRewrite(const QStringList& arguments, const QByteArray& passwordBytes,
    const QString& stagedSource, const QString& rewrite, const QString& runFolder)
    : m_arguments(withPasswordForm(arguments, passwordBytes))
    , m_stagedSource(stagedSource)
    , m_rewrite(rewrite)
    , m_runFolder(runFolder)
    , m_passwordBytes(passwordBytes)
{
}

QString InterpreterRewrite::passwordArgument() const
{
    const auto found = std::find_if(m_arguments.cbegin(), m_arguments.cend(), PdfPassword::isPasswordArgument);
    return found != m_arguments.cend() ? *found : QString();
}

qint32 InterpreterRewrite::make(
    const QString& inputPath, int pageCount, std::chrono::milliseconds timeLimit, StopSignal& stop, StepCosts& costs)
{
    const Run run { inputPath, pageCount, timeLimit, stop, costs };
    const qint32 code = runInterpreter(m_arguments, run, m_report);
    if (code == GSCompressor::Success && GreyRewriteCheck::convertsToGrey(m_arguments)) {
        return preferColourWhenGreyGrows(run);
    }
    return code;
}

qint32 InterpreterRewrite::preferColourWhenGreyGrows(const Run& run)
{
    if (!GreyRewriteCheck::addsPictures(m_stagedSource, m_passwordBytes, m_rewrite)) {
        return GSCompressor::Success;
    }
    const QString greyRewrite = m_rewrite + QStringLiteral("_grey.pdf");
    if (!QFile::rename(m_rewrite, greyRewrite)) {
        return GSCompressor::Success;
    }
    QByteArray colourReport;
    const qint32 code = runInterpreter(GreyRewriteCheck::keepingColour(m_arguments), run, colourReport);
    const qint64 greySize = QFileInfo(greyRewrite).size();
    if (code == GSCompressor::Success && QFileInfo(m_rewrite).size() < greySize) {
        qDebug() << LOG_SITE() << "The grey rewrite of" << run.inputPath << "painted drawings as pictures (" << greySize
                 << "bytes); the colour rewrite is smaller";
        QFile::remove(greyRewrite);
        m_report = colourReport;
        return GSCompressor::Success;
    }
    QFile::remove(m_rewrite);
    if (!QFile::rename(greyRewrite, m_rewrite)) {
        qWarning() << LOG_SITE() << "The rewrite of" << run.inputPath << "could not be put back in the Temp folder";
        return GSCompressor::UnsoundDocument;
    }
    return code == GSCompressor::Stopped ? GSCompressor::Stopped : GSCompressor::Success;
}

qint32 InterpreterRewrite::runInterpreter(const QStringList& arguments, const Run& run, QByteArray& report)
{
    WorkerRequest request;
    request.arguments = arguments;
    // The interpreter's report is the only sign of content it dropped; -dQUIET would hide it.
    request.arguments.removeAll(quietOption);
    for (int index = 0; index < request.arguments.size(); ++index) {
        const QString& argument = request.arguments.at(index);
        qDebug().noquote() << "Arg" << index << ":" << loggableArgument(argument);
        if (PdfPassword::isPasswordArgument(argument)) {
            request.passwordArgument = argument;
        }
    }
    request.sourcePath = m_stagedSource;
    request.rewritePath = m_rewrite;
    request.temporaryFolder = m_runFolder;

    const int pageCount = run.pageCount;
    const auto reportPage = [this, pageCount](const QByteArray& line) {
        const int page = InterpreterReport::pageNumberOf(line);
        if (page > 0 && m_progressHandler) {
            m_progressHandler(page, pageCount);
        }
    };
    // The worker started with the compression has loaded the interpreter meanwhile; a second run starts its own.
    const std::unique_ptr<WorkerProcess> worker = m_startedWorker
        ? std::move(m_startedWorker)
        : std::make_unique<WorkerProcess>(WorkerProcess::executablePath());
    const WorkerProcess::Outcome outcome = worker->finish(request.encode(), run.timeLimit, run.stop, reportPage);
    report = outcome.output;
    run.costs.add(QStringLiteral("interpreter"), outcome.cpuTime);
    logReport(outcome);
    return WorkerVerdict::resultOf(outcome, run.inputPath, run.timeLimit);
}

void InterpreterRewrite::logReport(const WorkerProcess::Outcome& outcome)
{
    // Page lines are progress, not news; what else the interpreter said goes to the log, its problems as a warning.
    const QString report = QString::fromUtf8(InterpreterReport::withoutPageLines(outcome.output)).trimmed();
    if (InterpreterReport::reportsProblems(outcome.output)) {
        qWarning().noquote() << "Ghostscript:" << report;
    } else if (!report.isEmpty()) {
        qDebug().noquote() << "Ghostscript:" << report;
    }
    if (!outcome.diagnostics.trimmed().isEmpty()) {
        qWarning().noquote() << "Compression worker:" << QString::fromUtf8(outcome.diagnostics).trimmed();
    }
}
