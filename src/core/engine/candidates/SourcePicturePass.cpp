#include "engine/candidates/SourcePicturePass.h"

#include "engine/StepCosts.h"
#include "engine/delivery/RunFolder.h"
#include "engine/worker/WorkerProcess.h"
#include "engine/worker/WorkerRequest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <system_error>

namespace {
    QString pathBeside(const QString& stagedSource, const QString& suffix)
    {
        return QFileInfo(stagedSource).absolutePath() + QLatin1Char('/')
            + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
    }

    /** Reads the worker's one line of counts ("pictures 3 replaced 2") into result. */
    void readCounts(const QByteArray& line, PicturePass::Result& result)
    {
        static const QRegularExpression counts(QStringLiteral("^pictures (\\d{1,9}) replaced (\\d{1,9})$"));
        const QRegularExpressionMatch match = counts.match(QString::fromLatin1(line));
        if (match.hasMatch()) {
            result.pictures = match.captured(1).toInt();
            result.replaced = match.captured(2).toInt();
        }
    }
} // namespace

SourcePicturePass::SourcePicturePass(const QString& stagedSource, const QString& password,
    const PdfCheck::Result& source, int effectiveLevel, StopSignal& stop, std::chrono::milliseconds timeLimit)
    : m_stagedSource(stagedSource)
    , m_password(password)
    , m_passwordBytes(source.password)
    , m_level(effectiveLevel)
    , m_timeLimit(timeLimit)
    , m_scratch(pathBeside(stagedSource, QStringLiteral("_pictures.pdf")))
    , m_stopEnds(stop, m_end)
{
    // Named and created private on this thread, so that the destructor knows what to remove whatever the
    // worker did, and both of its writers keep the mode of the files they find.
    m_result.path = pathBeside(stagedSource, QStringLiteral("_pictures_repacked.pdf"));
    RunFolder::createPrivateFile(m_result.path);
    RunFolder::createPrivateFile(m_scratch);
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the pass runs when its result is asked for.
    }
}

SourcePicturePass::~SourcePicturePass()
{
    cancel();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // A delivered copy has been moved away already; removing it again does nothing.
    QFile::remove(m_result.path);
    QFile::remove(m_scratch);
}

const SourcePicturePass::Result& SourcePicturePass::result()
{
    if (m_thread.joinable()) {
        m_thread.join();
    } else if (!m_finished) {
        run();
    }
    return m_result;
}

void SourcePicturePass::run()
{
    const StepCosts::Duration start = StepCosts::threadCpuTime();
    const WorkerRequest request = WorkerRequest::forPictures(
        m_stagedSource, m_passwordBytes, m_result.path, m_scratch, m_level, QFileInfo(m_stagedSource).absolutePath());
    PicturePass::Result& pass = m_result.pass;
    const WorkerProcess::Outcome outcome = WorkerProcess::run(WorkerProcess::executablePath(), request.encode(),
        m_timeLimit, m_end, [&pass](const QByteArray& line) { readCounts(line, pass); });
    switch (outcome.ending) {
    case WorkerProcess::Ending::Exited:
        readEnding(outcome.exitStatus, outcome.diagnostics);
        break;
    case WorkerProcess::Ending::Stopped:
        pass.outcome = PicturePass::Outcome::Cancelled;
        break;
    case WorkerProcess::Ending::Crashed:
        pass.outcome = PicturePass::Outcome::Unreadable;
        pass.message = QStringLiteral("the picture pass's worker died from signal %1").arg(outcome.signalNumber);
        break;
    case WorkerProcess::Ending::TimedOut:
        pass.outcome = PicturePass::Outcome::Unreadable;
        pass.message = QStringLiteral("the picture pass outlived its time limit");
        break;
    case WorkerProcess::Ending::NotStarted:
        pass.outcome = PicturePass::Outcome::Unreadable;
        pass.message = QStringLiteral("the picture pass's worker could not be started");
        break;
    }
    QFile::remove(m_scratch);
    if (pass.outcome == PicturePass::Outcome::Written) {
        pass.size = QFileInfo(m_result.path).size();
        m_result.check = PdfCheck::inspect(m_result.path, m_password, PdfCheck::Detail::Everything);
    } else {
        QFile::remove(m_result.path);
    }
    m_result.cpuTime = outcome.cpuTime + (StepCosts::threadCpuTime() - start);
    m_finished = true;
}

void SourcePicturePass::readEnding(int exitStatus, const QByteArray& diagnostics)
{
    PicturePass::Result& pass = m_result.pass;
    switch (exitStatus) {
    case 0:
        pass.outcome = m_end.isRaised() ? PicturePass::Outcome::Cancelled : PicturePass::Outcome::Written;
        return;
    case WorkerRequest::NothingShrunk:
        pass.outcome = PicturePass::Outcome::NothingShrunk;
        return;
    default:
        pass.outcome = PicturePass::Outcome::Unreadable;
        pass.message = QString::fromUtf8(diagnostics.left(1000)).trimmed();
        return;
    }
}
