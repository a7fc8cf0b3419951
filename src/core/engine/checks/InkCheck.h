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

    /** What the comparison of a copy with its source found. */
    struct Verdict
    {
        // Success; for a page the copy loses, PageUnreadable, PageEmptied or PageResized with its page; else
        // how the comparison ended (UnsoundDocument when the worker named no page)
        qint32 result = 0;
        qint32 page = 0; // counted from 1
        /** Whether the copy loses a page, which another copy may keep, rather than the comparison failing. */
        bool losesPage() const { return page > 0; }
    };

    /**
     * For the interpreter's rewrite, which opens without a password. A comparison that could not be made is
     * logged with inputPath.
     */
    Verdict ofRewrite(const QString& rewrite, const QString& inputPath);

    /** The page a finished comparison names in its answer ("unreadable 2", "emptied 1", "resized 3"). */
    static Verdict findingOf(const QByteArray& answer);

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
