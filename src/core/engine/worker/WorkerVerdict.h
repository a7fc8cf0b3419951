#pragma once

#include "engine/worker/WorkerProcess.h"

#include <QString>
#include <QtGlobal>
#include <chrono>

/** What one run of the worker means for the compression: a result of GSCompressor, the reason logged. */
class WorkerVerdict final
{
public:
    /** Success, the interpreter's error code, or the compressor's own code for how the run ended. */
    static qint32 resultOf(
        const WorkerProcess::Outcome& outcome, const QString& inputPath, std::chrono::milliseconds timeLimit);

    /** Whether code says the interpreter ran to an end of its own, as opposed to being ended or never started. */
    static bool isInterpreterFailure(qint32 code);

private:
    static qint32 resultOfExit(int exitStatus, const QString& inputPath);
};
