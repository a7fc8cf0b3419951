#pragma once

#include "engine/Delivery.h"
#include "engine/StepCosts.h"
#include "engine/StopSignal.h"
#include "engine/candidates/PdfRepacker.h"
#include "engine/candidates/SourcePass.h"
#include "engine/candidates/SourcePicturePass.h"
#include "engine/checks/InkCheck.h"
#include "engine/checks/PdfCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

/**
 * Decides which copy of one document goes out, and is the one place that does. The candidates are the
 * interpreter's rewrite, the rewrite after a lossless repack, the source after the same repack, the
 * source with its pictures shrunk in place (when a picture pass was lent), and the source itself; each must pass every
 * check before it may win, and the smallest that passes goes out. A protected source only ever yields protected copies.
 * The repacked files are written beside the staged ones in the Temp folder and removed when the picker goes.
 *
 * The checks, in the order a candidate meets them:
 *  - the rewrite is complete: it opens, has the source's pages at their sizes, and the interpreter
 *    reported no page it failed to draw (else nothing goes out: the source is damaged);
 *  - it keeps the source's links and bookmarks, and everything else the source holds beyond its pages:
 *    form fields, tags, layers, metadata, named destinations, signatures... (else it drops out, or goes
 *    out only repacked when all it lost is the document information, which the repack gives back);
 *  - it shows something on every page where the source does, to the interpreter and to a second reader,
 *    at the size readers show, when the interpreter reported problems or drew a page blank (else it drops
 *    out; when no other copy keeps that page, nothing goes out and the page is named);
 *  - a repack passes what the rewrite passed, and is protected like the source.
 */
class CandidatePicker final
{
public:
    struct Choice
    {
        QString path; // the staged file to deliver; empty when nothing may go out
        Delivery delivery = Delivery::None;
        // GSCompressor::Success, or why nothing may go out: TempFolderFull, UnsoundDocument (the rewrite is
        // incomplete), ProtectionFailed (a protected source's copy could not be protected), Stopped, the page
        // every copy loses (PageUnreadable, PageEmptied, PageResized), or how the rewrite's ink check ended
        qint32 result = 0;
        qint32 page = 0; // the page a result names, counted from 1
        QList<WeighedCopy> weighed; // every copy that was weighed, in the order it was made
        bool rewriteLostNavigation = false; // the rewrite dropped links or bookmarks and was refused for it
    };

    /** stagedSource is the staged copy of the source that `source` describes, opened with password. */
    CandidatePicker(const QString& stagedSource, const QString& password, const PdfCheck::Result& source);
    ~CandidatePicker();
    CandidatePicker(const CandidatePicker&) = delete;
    CandidatePicker& operator=(const CandidatePicker&) = delete;

    /**
     * Checks the candidates and picks one. rewrite is the interpreter's staged rewrite, or empty when there is
     * none; report is what the interpreter said while it wrote it.
     */
    Choice pick(const QString& rewrite, const QByteArray& report = QByteArray());

    /**
     * Whether the source may go out repacked at all: not when qpdf had to rebuild its structure, for then
     * the copy would be qpdf's reading of it, not the user's document.
     */
    static bool mayRepackSource(const PdfCheck::Result& source);

    /** The document's own path, which the log lines name. */
    void describeAs(const QString& inputPath) { m_inputPath = inputPath; }
    /**
     * Compares what the pages show when the interpreter reported problems; without it no copy is rendered.
     * It stays the caller's and must outlive pick().
     */
    void useInkCheck(InkCheck* check) { m_inkCheck = check; }
    /**
     * The source's pass, already running while the rewrite is made, in place of one run when the picker
     * needs it. It stays the caller's and must outlive the picker's delivery.
     */
    void useSourcePass(SourcePass* pass) { m_sourcePass = pass; }
    /**
     * The picture pass over the source, running while the rewrite is made; without it there is no such
     * candidate. It stays the caller's and must outlive the picker's delivery.
     */
    void usePicturePass(SourcePicturePass* pass) { m_picturePass = pass; }
    /** Where the passes, the checks and the choice charge their processor time; none when null. */
    void chargeTo(StepCosts* costs) { m_costs = costs; }
    /** A stop raised meanwhile ends a pass of the picker's own at once, and lets nothing go out. */
    void watchStop(const StopSignal* stop) { m_stop = stop; }

private:
    struct Candidate
    {
        QString path;
        qint64 size = 0;
        Delivery delivery = Delivery::None;
        bool readCleanly = false; // a repack whose input qpdf read without a complaint
    };

    /** How the interpreter's rewrite may still go out. */
    enum class RewriteUse
    {
        None, // it lost something its repack cannot give back
        RepackedOnly, // it lost only the document information, which its repack gives back
        AsItIs,
    };

    /** Success when the rewrite may be weighed, with use saying how it stays in; else why nothing goes out. */
    qint32 vetRewrite(const QString& rewrite, const QByteArray& report, RewriteUse& use);
    RewriteUse useOfRewrite(const PdfCheck::Result& copy);
    bool addRepackedRewrite(const QString& rewrite, qint64 mustBeBelow);
    /** The sound repacked source, or a candidate without a path when there is none. */
    Candidate repackedSource();
    /** The sound copy of the picture pass, or a candidate without a path when there is none. */
    Candidate shrunkPictures();
    bool failedForWantOfRoom(const QString& input, const PdfRepacker::Result& result, const char* copy);
    QString newTempPath();
    bool isSound(const PdfCheck::Result& copy, Delivery delivery) const;
    Candidate smallest() const;
    /** The size a repack has to come out below to win: what a candidate that needs no further check has. */
    qint64 sizeToBeat(const Candidate& repackedSource) const;
    /** Whether the candidate must show ink wherever the source does before it may go out. */
    bool needsInkCheck(const Candidate& candidate) const;
    bool showsInkOfSource(const Candidate& candidate) const;
    bool isStopped() const { return m_stop != nullptr && m_stop->isRaised(); }
    Choice refused(qint32 result, qint32 page = 0) const;

    const QString m_stagedSource;
    const QString m_password;
    const PdfCheck::Result m_source;
    QString m_inputPath;
    QList<Candidate> m_candidates;
    QStringList m_writtenFiles;
    bool m_tempFolderFull = false;
    bool m_inkInDoubt = false; // the interpreter reported problems with the source, or drew a page of it blank
    InkCheck::Verdict m_rewriteLoss; // the page the rewrite loses, when it drops out for that
    bool m_rewriteLostNavigation = false;
    InkCheck* m_inkCheck = nullptr;
    SourcePass* m_sourcePass = nullptr;
    SourcePicturePass* m_picturePass = nullptr;
    std::unique_ptr<SourcePass> m_ownSourcePass; // when nobody lent one; removes its copy when the picker goes
    StepCosts* m_costs = nullptr;
    const StopSignal* m_stop = nullptr;
    StopSignal m_neverRaised; // watched by a pass of the picker's own when nobody gave it a stop signal
    StepCosts::Duration m_passesOnThisThread { 0 };
};
