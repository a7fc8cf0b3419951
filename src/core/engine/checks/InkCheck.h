#pragma once

#include "engine/StepCosts.h"
#include "engine/worker/WorkerProcess.h"

#include <QString>
#include <QtGlobal>
#include <chrono>

class StopSignal;

/**
 * Whether every page of a copy shows something where the staged source does. The interpreter drops a
 * picture it cannot decode and says so only in its report, and qpdf may read a damaged stream its own
 * way: then a page may come out empty. Both documents are rendered in the worker process, which costs
 * about as much as a rewrite, so the picker asks only about copies that may still go out.
 */
class InkCheck final
{
public:
    /**
     * passwordArgument is the interpreter's argument that opens the staged source; the time limit holds for
     * each comparison. The processor time goes to costs when it is not null.
     */
    InkCheck(const QString& stagedSource, const QString& passwordArgument, const QString& runFolder,
        std::chrono::milliseconds timeLimit, StopSignal& stop, StepCosts* costs);

    /**
     * For the interpreter's rewrite, which opens without a password: Success, or the compression's result
     * when a page lost what it shows (UnsoundDocument) or the comparison could not be made, logged with inputPath.
     */
    qint32 ofRewrite(const QString& rewrite, const QString& inputPath);

    /** For a repack, protected like the source and so opened with its password: whether it keeps the ink. */
    bool keptBy(const QString& repack);

private:
    WorkerProcess::Outcome compare(const QString& copy, const QString& copyPasswordArgument);

    const QString m_stagedSource;
    const QString m_passwordArgument;
    const QString m_runFolder;
    const std::chrono::milliseconds m_timeLimit;
    StopSignal& m_stop;
    StepCosts* m_costs;
};
