#include "engine/worker/WorkerVerdict.h"

#include "engine/GSCompressor.h"
#include "engine/worker/WorkerRequest.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <cstring>

namespace {

    QByteArray signalName(int signalNumber)
    {
        const char* abbreviation = sigabbrev_np(signalNumber);
        return abbreviation != nullptr ? QByteArray("SIG") + abbreviation : QByteArray();
    }
} // namespace

qint32 WorkerVerdict::resultOf(
    const WorkerProcess::Outcome& outcome, const QString& inputPath, std::chrono::milliseconds timeLimit)
{
    switch (outcome.ending) {
    case WorkerProcess::Ending::Exited:
        return resultOfExit(outcome.exitStatus, inputPath);
    case WorkerProcess::Ending::Crashed:
        qWarning() << LOG_SITE() << "Interpreter crashed on" << inputPath << "with signal" << outcome.signalNumber
                   << signalName(outcome.signalNumber);
        return GSCompressor::InterpreterCrashed;
    case WorkerProcess::Ending::TimedOut:
        qWarning() << LOG_SITE() << "Interpreter outlived its time limit of" << timeLimit.count() / 1000.0 << "s on"
                   << inputPath << "and was stopped";
        return GSCompressor::TimedOut;
    case WorkerProcess::Ending::Stopped:
        qWarning() << LOG_SITE() << "Compression stopped:" << inputPath;
        return GSCompressor::Stopped;
    case WorkerProcess::Ending::NotStarted:
        break;
    }
    qWarning() << LOG_SITE() << "Compression worker could not be started:" << WorkerProcess::executablePath();
    return GSCompressor::WorkerUnavailable;
}

qint32 WorkerVerdict::resultOfExit(int exitStatus, const QString& inputPath)
{
    const WorkerRequest::Answer answer = WorkerRequest::answerOf(exitStatus);
    switch (answer.kind) {
    case WorkerRequest::Answer::Kind::Done:
        return GSCompressor::Success;
    case WorkerRequest::Answer::Kind::RewriteLosesContent:
        qWarning() << LOG_SITE() << "Incomplete rewrite of" << inputPath << "- pages with content came out empty";
        return GSCompressor::UnsoundDocument;
    case WorkerRequest::Answer::Kind::InterpreterFailed:
        // The number tells a developer which of the interpreter's errors it was; the user reads what went wrong.
        qWarning() << LOG_SITE() << "Init with args error code: " << answer.interpreterCode;
        return GSCompressor::InterpreterFailed;
    case WorkerRequest::Answer::Kind::RequestRefused:
        break;
    }
    qWarning() << LOG_SITE() << "Compression worker refused the request for" << inputPath << "with status"
               << exitStatus;
    return GSCompressor::InterpreterFailed;
}

bool WorkerVerdict::isInterpreterFailure(qint32 code)
{
    return code != GSCompressor::Stopped && code != GSCompressor::TimedOut && code != GSCompressor::InterpreterCrashed
        && code != GSCompressor::WorkerUnavailable;
}
