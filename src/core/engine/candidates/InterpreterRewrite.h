#pragma once

#include "engine/StepCosts.h"
#include "engine/worker/WorkerProcess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class StopSignal;

/**
 * The interpreter's rewrite of the staged source with Ghostscript's pdfwrite device, run in the worker
 * process so that a crash, a hang or a stop ends this compression only. The rewrite is the first
 * candidate; it still has to pass the picker's checks before it may go out.
 */
class InterpreterRewrite final
{
public:
    /** Called on the compressing thread for each page the interpreter reports. */
    using ProgressHandler = std::function<void(int page, int pageCount)>;

    /**
     * The interpreter's argument list for an effective level: the rewrite of stagedSource into rewrite,
     * opened with password when it is not empty.
     */
    static QStringList argumentsFor(
        int effectiveLevel, const QString& password, const QString& stagedSource, const QString& rewrite);

    /**
     * arguments come from argumentsFor(); passwordBytes is the byte form of the password that qpdf found to
     * open the source, which the interpreter is given in its place. runFolder is the run's private folder.
     */
    InterpreterRewrite(const QStringList& arguments, const QByteArray& passwordBytes, const QString& stagedSource,
        const QString& rewrite, const QString& runFolder);

    /** A worker started ahead, which has loaded the interpreter meanwhile; without one, the run starts its own. */
    void useStartedWorker(std::unique_ptr<WorkerProcess> worker) { m_startedWorker = std::move(worker); }
    void setProgressHandler(ProgressHandler handler) { m_progressHandler = std::move(handler); }

    /**
     * Writes the rewrite for a source of pageCount pages within timeLimit. Success, or the interpreter's error
     * code or GSCompressor's code for how the run ended, logged with inputPath. When the grey rewrite painted
     * shadings as pictures, it rewrites in colour too and keeps the smaller one at the rewrite's path.
     */
    qint32 make(const QString& inputPath, int pageCount, std::chrono::milliseconds timeLimit, StopSignal& stop,
        StepCosts& costs);

    /** What the interpreter reported while it made the rewrite that stands. */
    const QByteArray& report() const { return m_report; }
    /** The interpreter's password argument for the source; empty when it needs none. */
    QString passwordArgument() const;

private:
    struct Run
    {
        const QString& inputPath;
        int pageCount;
        std::chrono::milliseconds timeLimit;
        StopSignal& stop;
        StepCosts& costs;
    };

    qint32 runInterpreter(const QStringList& arguments, const Run& run, QByteArray& report);
    qint32 preferColourWhenGreyGrows(const Run& run);
    static void logReport(const WorkerProcess::Outcome& outcome);

    const QStringList m_arguments;
    const QString m_stagedSource;
    const QString m_rewrite;
    const QString m_runFolder;
    QByteArray m_passwordBytes;
    std::unique_ptr<WorkerProcess> m_startedWorker;
    ProgressHandler m_progressHandler;
    QByteArray m_report;
};
