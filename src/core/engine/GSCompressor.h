#pragma once

#include "engine/CompressInterface.h"
#include "engine/Delivery.h"
#include "engine/StepCosts.h"
#include "engine/StopSignal.h"
#include "engine/checks/PdfCheck.h"
#include "engine/delivery/OutputDelivery.h"
#include "engine/delivery/PdfStaging.h"
#include "engine/delivery/RunFolder.h"
#include "engine/worker/WorkerProcess.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

/**
 * Compresses one PDF, told top-down in compress(): choose where the copy goes, stage the source into a
 * private folder, check it with qpdf, let the candidates be made (the interpreter's rewrite in the worker
 * process, the lossless pass over the source beside it), let the CandidatePicker check them and pick the
 * smallest sound one, and deliver that. A protected source only ever yields a copy protected like it.
 * The interpreter only ever sees staged copies in the Temp folder, never the user's own paths.
 */
class GSCompressor final : public CompressInterface
{
public:
    /**
     * Every way a compression ends; the interpreter's own error codes go only to the log, as InterpreterFailed.
     * ResultTable holds what each one is called and says.
     */
    enum Result : qint32
    {
        Success = 0,
        StagingFailed = -1, // the source could not be copied into the Temp folder
        DeliveryFailed = -2, // the result could not be moved into the output folder
        UnsoundDocument = -3, // the source or the rewrite is not a complete PDF
        PasswordRejected = -4, // the document needs a password that was missing or wrong
        OutputFolderUnavailable = -5, // the output folder cannot be created or written
        InterpreterCrashed = -6, // the worker died from a signal
        TimedOut = -7, // the run outlived its time limit and was killed
        Stopped = -8, // stop() was called
        WorkerUnavailable = -9, // the worker program could not be started: the installation is damaged
        TempFolderFull = -10, // the disk that holds the Temp folder has no room for the copies
        NameTooLong = -11, // the free name for the output is longer than the output folder allows
        // In place: the document changed while it was compressed, so it was left alone and the copy went
        // beside it under a free name (fileName()). Numbered apart from the results other work adds.
        ChangedDuringRun = -16,
        // Numbered apart again: what the copy would lose, and what the interpreter could not do.
        ProtectionFailed = -21, // a protected source's copy could not be protected like it
        InterpreterFailed = -22, // the interpreter ended with an error of its own, logged with its code
        PageWithoutSize = -23, // the interpreter found a page of no size (failedPage())
        PageUnreadable = -24, // the interpreter cannot read a page readers show: its copy would be blank (failedPage())
        PageEmptied = -25, // a page that shows something would come out blank in every copy (failedPage())
        PageResized = -26, // a page would come out at another size than readers show it (failedPage())
        // The document holds a signature that any change would void, and signatures are kept: nothing was
        // written and the document is as it was (signatureFields() names them). Not a failure.
        SignedLeftUnchanged = -27,
    };

    /** How long the interpreter may run: a fixed part plus a part per page of the source. */
    struct TimeLimit
    {
        std::chrono::milliseconds fixed;
        std::chrono::milliseconds perPage;
    };

    /** Called on the compressing thread for each page the interpreter reports. */
    using ProgressHandler = std::function<void(int page, int pageCount)>;

    /** Where compress() puts its result. */
    using Placement = OutputDelivery::Placement;

    GSCompressor() = default;
    ~GSCompressor() override;

    /**
     * Sets where the following compressions deliver; target is the full path for the Replace
     * placements (its folder must exist). For FreeName a target's name, when given, stands in for
     * the source's own name, and outputDir is the folder as before. With ReplaceWhenSmaller, a
     * compression that finds no smaller copy succeeds with delivery() SourceUnchanged and touches nothing.
     */
    void setPlacement(Placement placement, const QString& target = QString());

    qint32 compress(const QString& inputPath, const QString& outputDir, const QString& password) override;

    /**
     * Stages inputPath into the Temp folder, records the staged pair in tempFiles() and returns the
     * interpreter's argument list for the effective level of mode() and level. Empty when staging failed.
     */
    QStringList generateGhostscriptArgs(int level, const QString& inputPath, const QString& password);

    /**
     * Turns fileName into the first of name.ext, name_1.ext, name_2.ext... that no entry of folder has
     * and no running compression has chosen in it. Creates folder when it is missing. Call with depth 0.
     */
    static void makeUniqueFileName(const QString& folder, QString& fileName, int depth);

    /** Lets the next name choice list each folder again: at the start of a run, when others may have changed them. */
    static void forgetFolderListings();

    /** Deletes the staged files of every recorded pair and forgets them, and the run's private folder with whatever
     * else it holds. */
    void removeTempFiles();

    const QList<QPair<QString, QString>>& tempFiles() const { return m_tempFiles; }

    /**
     * Thread-safe, callable at any time. A running compress() kills the worker and returns Stopped,
     * delivering nothing; a compress() that has not started yet returns Stopped at once, touching nothing.
     */
    void stop();
    /** Lets the next compress() run after a stop. Call only while no compression runs. */
    void resetStop();
    void setProgressHandler(ProgressHandler handler);

    /** Well above the slowest run measured (bench/README.md, "Engine overhead"). */
    static TimeLimit defaultTimeLimit();
    void setTimeLimit(TimeLimit limit) { m_timeLimit = limit; }

    Delivery delivery() const { return m_delivery; }
    /** The copies the last compression weighed, the chosen one among them; empty when it chose none. */
    const QList<WeighedCopy>& weighedCopies() const { return m_weighedCopies; }
    /**
     * Whether a signed document is compressed all the same, voiding its signatures (the copy keeps the signature
     * fields and everything else); by default it is left as it is with SignedLeftUnchanged.
     */
    void setInvalidatesSignatures(bool invalidates) { m_invalidatesSignatures = invalidates; }
    bool invalidatesSignatures() const { return m_invalidatesSignatures; }
    /** The names of the source's signature fields that hold a signature, as the last compression found them. */
    const QStringList& signatureFields() const { return m_signatureFields; }
    /** Whether the rewrite was refused for dropping links or bookmarks, so the source went out instead. */
    bool keptSourceForNavigation() const { return m_keptSourceForNavigation; }
    /** The processor time each step of the last compression took. */
    const StepCosts& stepCosts() const { return m_stepCosts; }

    Placement placement() const { return m_placement; }
    QString target() const { return m_target; }
    /** Whether stop() was called and not undone by resetStop(). */
    bool isStopped() const { return m_stop.isRaised(); }

    /**
     * Delivers copy, a finished copy of inputPath made earlier (by compress() into a private folder), as
     * compress() would have delivered it: placement, free name and the source's permissions alike. With
     * ReplaceWhenSmaller and SourceUnchanged the source is left as it is. copy may be moved away.
     */
    qint32 deliverCopy(const QString& copy, Delivery delivery, const QString& inputPath, const QString& outputDir,
        const AtomicDelivery::Identity& sourceIdentity = AtomicDelivery::Identity());

    /** The page (counted from 1) that the last compression's result names; 0 when it names none. */
    qint32 failedPage() const { return m_failedPage; }

    /** Why the last DeliveryFailed happened, in the system's words ("No space left on device"); else empty. */
    QString deliveryFailureReason() const { return m_deliveryFailureReason; }

    /** For tests: where every delivery of this compressor pauses (see AtomicDelivery::Moment). */
    void setDeliveryPausePoint(AtomicDelivery::PausePoint pausePoint) { m_deliveryPausePoint = std::move(pausePoint); }

private:
    /** Makes the candidates of the staged, checked source, picks one and delivers it. */
    qint32 compressStaged(const QStringList& arguments, const QString& inputPath, const QString& password,
        const PdfCheck::Result& source, OutputDelivery& output);
    /** Delivers the chosen file; with ReplaceWhenSmaller the unchanged source is not delivered at all. */
    qint32 deliverChosen(OutputDelivery& output, const QString& file, Delivery delivery);
    /** Resets what the last compression left for the caller to read. */
    void forgetLastCompression();
    /** Copies the source into the run folder from its PDF header on; false, logged, when that fails. */
    bool stage(const QString& inputPath, const QString& stagedInput);
    /** How long one worker job on a document of pageCount pages may take. */
    std::chrono::milliseconds timeLimitFor(int pageCount) const;
    /** TempFolderFull, logged with the folder, when the Temp folder's disk has no room for the source; else result. */
    static qint32 blameFullTempFolder(qint32 result, const QString& inputPath);
    static qint32 resultOf(OutputDelivery::Outcome outcome);
    qint32 checkStagedSource(const QString& inputPath, const QString& password, PdfCheck::Result& source);
    /** SignedLeftUnchanged, logged, when the source holds a signature that is to be kept; else Success. */
    qint32 keepSignatures(const QString& inputPath, const PdfCheck::Result& source);

    QList<QPair<QString, QString>> m_tempFiles;
    std::unique_ptr<RunFolder> m_runFolder; // the staged files and the interpreter's scratch files live here
    PdfStaging::Outcome m_staging = PdfStaging::Outcome::Failed;
    // Started before the source is staged and checked, and handed the interpreter's request once it is ready.
    std::unique_ptr<WorkerProcess> m_startedWorker;
    StopSignal m_stop;
    ProgressHandler m_progressHandler;
    TimeLimit m_timeLimit = defaultTimeLimit();
    Delivery m_delivery = Delivery::None;
    QList<WeighedCopy> m_weighedCopies;
    bool m_keptSourceForNavigation = false;
    bool m_invalidatesSignatures = false;
    QStringList m_signatureFields;
    StepCosts m_stepCosts; // where the last compression spent processor time, step by step
    Placement m_placement = Placement::FreeName;
    QString m_target;
    QString m_deliveryFailureReason;
    qint32 m_failedPage = 0;
    AtomicDelivery::PausePoint m_deliveryPausePoint;
};
