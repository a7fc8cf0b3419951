#include "engine/CandidatePicker.h"

#include "engine/GSCompressor.h"
#include "engine/candidates/PdfRepacker.h"
#include "engine/checks/BlankPages.h"
#include "engine/checks/InkCheck.h"
#include "engine/delivery/RunFolder.h"
#include "engine/delivery/TempSpace.h"
#include "engine/worker/InterpreterReport.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

namespace {

    const char* nameOf(Delivery delivery)
    {
        switch (delivery) {
        case Delivery::Rewritten:
            return "rewritten";
        case Delivery::RewrittenAndRepacked:
            return "rewritten and repacked";
        case Delivery::SourceRepacked:
            return "source repacked";
        case Delivery::SourceUnchanged:
            return "source unchanged";
        case Delivery::PicturesShrunk:
            return "pictures shrunk";
        case Delivery::None:
            break;
        }
        return "nothing";
    }

    qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }
} // namespace

CandidatePicker::CandidatePicker(const QString& stagedSource, const QString& password, const PdfCheck::Result& source)
    : m_stagedSource(stagedSource)
    , m_password(password)
    , m_source(source)
{
}

CandidatePicker::~CandidatePicker()
{
    // The delivered one has been moved away already; removing it again does nothing.
    for (const QString& path : qAsConst(m_writtenFiles)) {
        QFile::remove(path);
    }
}

CandidatePicker::Choice CandidatePicker::pick(const QString& rewrite, const QByteArray& report)
{
    QElapsedTimer timer;
    timer.start();
    // A page the interpreter drew blank may be one it could not read: then only a second reader can tell.
    m_inkInDoubt
        = InterpreterReport::reportsProblems(report) || (!rewrite.isEmpty() && BlankPages::firstIn(rewrite) > 0);
    RewriteUse rewriteUse = RewriteUse::None;
    if (!rewrite.isEmpty()) {
        const qint32 verdict = vetRewrite(rewrite, report, rewriteUse);
        if (verdict != GSCompressor::Success) {
            return refused(verdict);
        }
    }
    const StepCosts::Duration cpuAtStart = StepCosts::threadCpuTime();
    m_candidates = { { m_stagedSource, sizeOf(m_stagedSource), Delivery::SourceUnchanged } };
    // Ghostscript writes no encryption: a protected source's rewrite may only go out repacked and protected.
    if (rewriteUse == RewriteUse::AsItIs && !m_source.encrypted) {
        m_candidates << Candidate { rewrite, sizeOf(rewrite), Delivery::Rewritten };
    } else if (rewriteUse == RewriteUse::RepackedOnly) {
        qDebug() << LOG_SITE() << "Candidate" << nameOf(Delivery::Rewritten) << sizeOf(rewrite)
                 << "bytes, weighed only repacked, which gives the document information back";
    }
    // The source and the plain rewrite go out unless something smaller does: a pass is of use only below them.
    if (m_sourcePass != nullptr) {
        m_sourcePass->mustComeBelow(smallest().size);
    }
    // A source's pass that is over already may spare the rewrite's; one still running goes on beside the
    // rewrite's and learns its size. Its copy still takes its place after the rewrite's, where ties go to the rewrite.
    const bool sourcePassFirst = m_sourcePass == nullptr || m_sourcePass->isFinished();
    Candidate sourceRepacked = sourcePassFirst ? repackedSource() : Candidate();
    if (rewriteUse != RewriteUse::None && !addRepackedRewrite(rewrite, sizeToBeat(sourceRepacked))) {
        if (m_tempFolderFull) {
            return refused(GSCompressor::TempFolderFull);
        }
        qWarning() << LOG_SITE()
                   << "Could not protect the compressed copy like its source, nothing delivered:" << m_inputPath;
        return refused(GSCompressor::ProtectionFailed);
    }
    if (!sourcePassFirst) {
        if (!m_inkInDoubt || m_inkCheck == nullptr) {
            m_sourcePass->mustComeBelow(smallest().size);
        }
        sourceRepacked = repackedSource();
    }
    if (!sourceRepacked.path.isEmpty()) {
        m_candidates << sourceRepacked;
    }
    const Candidate picturesShrunk = shrunkPictures();
    if (!picturesShrunk.path.isEmpty()) {
        m_candidates << picturesShrunk;
    }
    if (m_tempFolderFull) {
        return refused(GSCompressor::TempFolderFull);
    }

    Candidate best = smallest();
    // Checking ink takes a rendering of both: only the copy about to win is checked, then the next.
    while (!showsInkOfSource(best)) {
        qWarning() << LOG_SITE() << "Candidate" << nameOf(best.delivery)
                   << "is unsound: a page that shows something in the source shows nothing in it";
        m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                               [&best](const Candidate& candidate) { return candidate.path == best.path; }),
            m_candidates.end());
        best = smallest();
    }
    // The source as it is keeps every page, but it is no copy: a page no copy keeps fails the document.
    if (best.delivery == Delivery::SourceUnchanged && m_rewriteLoss.losesPage()) {
        qWarning() << LOG_SITE() << "No copy of" << m_inputPath << "keeps page" << m_rewriteLoss.page
                   << "- nothing delivered";
        return refused(m_rewriteLoss.result, m_rewriteLoss.page);
    }
    QList<WeighedCopy> weighed;
    for (const Candidate& candidate : qAsConst(m_candidates)) {
        qDebug() << LOG_SITE() << "Candidate" << nameOf(candidate.delivery) << candidate.size << "bytes";
        weighed << WeighedCopy { candidate.delivery, candidate.size };
    }
    if (m_costs != nullptr) {
        m_costs->add(QStringLiteral("choosing"), StepCosts::threadCpuTime() - cpuAtStart - m_passesOnThisThread);
    }
    // The passes take a moment of their own: a stop meanwhile still lets nothing go out.
    if (isStopped()) {
        qWarning() << LOG_SITE() << "Compression stopped:" << m_inputPath;
        return refused(GSCompressor::Stopped);
    }
    qDebug() << LOG_SITE() << "Delivering" << nameOf(best.delivery) << best.size << "bytes of"
             << m_candidates.first().size << "chosen in" << timer.elapsed() << "ms";
    return { best.path, best.delivery, GSCompressor::Success, 0, weighed, m_rewriteLostNavigation };
}

qint32 CandidatePicker::vetRewrite(const QString& rewrite, const QByteArray& report, RewriteUse& use)
{
    PdfCheck::Result copy;
    {
        const StepTimer timer(m_costs, QStringLiteral("rewrite check"));
        copy = PdfCheck::inspect(rewrite, QString(), PdfCheck::Detail::Everything);
    }
    PdfCheck::logRepairs(copy, QStringLiteral("the rewrite of ") + m_inputPath);
    // A rewrite that misses content tells of a source the interpreter could not read whole: nothing goes out.
    const QByteArray notice = InterpreterReport::incompleteRewriteNotice(report);
    const QString fault = notice.isEmpty()
        ? PdfCheck::unlikeSource(m_source, copy)
        : QStringLiteral("the interpreter reported \"%1\"").arg(QString::fromLatin1(notice));
    if (!fault.isEmpty()) {
        qWarning() << LOG_SITE() << "Incomplete rewrite of" << m_inputPath << "-" << fault;
        return GSCompressor::UnsoundDocument;
    }
    use = useOfRewrite(copy);
    if (isStopped()) {
        qWarning() << LOG_SITE() << "Compression stopped:" << m_inputPath;
        return GSCompressor::Stopped;
    }
    // The interpreter drops an image it cannot decode and says so only in its report: then no page may
    // come out empty. Only a rewrite that may still go out is compared.
    if (use == RewriteUse::None || !m_inkInDoubt || m_inkCheck == nullptr) {
        return GSCompressor::Success;
    }
    const InkCheck::Verdict verdict = m_inkCheck->ofRewrite(rewrite, m_inputPath);
    if (!verdict.losesPage()) {
        return verdict.result;
    }
    // Another copy may keep the page: the source's repack holds the very objects the interpreter misread.
    qWarning() << LOG_SITE() << "Rewrite of" << m_inputPath << "loses page" << verdict.page
               << "- trying the other copies";
    m_rewriteLoss = verdict;
    use = RewriteUse::None;
    return GSCompressor::Success;
}

// The interpreter silently drops links and bookmarks that jump to named destinations, and whatever a
// document holds beyond its pages: a smaller file is not worth any of it. It also writes its own document
// information, which the repack gives back, so a rewrite that lost only that may still go out repacked.
CandidatePicker::RewriteUse CandidatePicker::useOfRewrite(const PdfCheck::Result& copy)
{
    if (copy.linkCount < m_source.linkCount || copy.outlineCount < m_source.outlineCount) {
        qWarning() << LOG_SITE() << "Rewrite loses links or bookmarks of" << m_inputPath << "- delivering the source";
        m_rewriteLostNavigation = true;
        return RewriteUse::None;
    }
    const QList<DocumentFeatures::Feature> lost = m_source.features.lostIn(copy.features);
    if (lost.isEmpty()) {
        return RewriteUse::AsItIs;
    }
    qWarning().noquote() << LOG_SITE() << "Candidate" << nameOf(Delivery::Rewritten)
                         << "loses what the source holds:" << DocumentFeatures::describe(lost);
    const bool onlyInformation = lost == QList<DocumentFeatures::Feature> { DocumentFeatures::Feature::DocumentInfo };
    return onlyInformation ? RewriteUse::RepackedOnly : RewriteUse::None;
}

CandidatePicker::Choice CandidatePicker::refused(qint32 result, qint32 page) const
{
    return { QString(), Delivery::None, result, page, {}, m_rewriteLostNavigation };
}

bool CandidatePicker::mayRepackSource(const PdfCheck::Result& source) { return !source.crossReferenceRebuilt; }

// A repack that must still pass the ink check may fall out after all: only a candidate that is sure
// of its place sets the size the rewrite's pass has to beat.
qint64 CandidatePicker::sizeToBeat(const Candidate& repackedSource) const
{
    qint64 best = smallest().size;
    if (!repackedSource.path.isEmpty() && !needsInkCheck(repackedSource)) {
        best = std::min(best, repackedSource.size);
    }
    return best;
}

bool CandidatePicker::addRepackedRewrite(const QString& rewrite, qint64 mustBeBelow)
{
    const StepCosts::Duration cpuAtStart = StepCosts::threadCpuTime();
    const PdfRepacker::Document original { m_stagedSource, m_source.password };
    const PdfRepacker::Document protectedLike = m_source.encrypted ? original : PdfRepacker::Document {};
    const QString output = newTempPath();
    PdfRepacker::Limits limits;
    limits.mustBeBelow = mustBeBelow;
    // The rewrite is Ghostscript's, whose Flate streams are compressed in full already.
    limits.flateFullyCompressed = true;
    // A stop meanwhile delivers nothing: the copy need not be finished.
    const StopSignal* stop = m_stop;
    limits.cancelled = [stop] { return stop != nullptr && stop->isRaised(); };
    const PdfRepacker::Result result
        = PdfRepacker::repack({ rewrite, QByteArray() }, output, protectedLike, limits, original);
    const bool written = result.outcome == PdfRepacker::Outcome::Written;
    const PdfCheck::Result copy
        = written ? PdfCheck::inspect(output, m_password, PdfCheck::Detail::Everything) : PdfCheck::Result();
    const StepCosts::Duration cpu = StepCosts::threadCpuTime() - cpuAtStart;
    m_passesOnThisThread += cpu;
    if (m_costs != nullptr) {
        m_costs->add(QStringLiteral("rewrite pass"), cpu);
    }
    if (result.outcome == PdfRepacker::Outcome::CannotWin) {
        qDebug() << LOG_SITE() << "Repacking the rewrite of" << sizeOf(rewrite) << "bytes cannot come below"
                 << mustBeBelow << "bytes: skipped";
        return true;
    }
    if (result.outcome == PdfRepacker::Outcome::Cancelled) {
        return true;
    }
    if (written && isSound(copy, Delivery::RewrittenAndRepacked)) {
        m_candidates << Candidate { output, result.size, Delivery::RewrittenAndRepacked, result.readCleanly };
        return true;
    }
    if (failedForWantOfRoom(rewrite, result, "the repacked rewrite")) {
        return false;
    }
    if (m_source.encrypted) {
        qWarning() << LOG_SITE() << "Could not protect the rewrite like its source:" << result.message;
        return false;
    }
    qWarning() << LOG_SITE() << "Repacking the rewrite failed:" << result.message;
    return true;
}

CandidatePicker::Candidate CandidatePicker::repackedSource()
{
    // A source whose structure qpdf had to rebuild goes out as the user has it, never as qpdf's
    // reading of it. Lesser complaints (a repeated dictionary key, say) do not count.
    if (!mayRepackSource(m_source)) {
        return {};
    }
    SourcePass* pass = m_sourcePass;
    if (pass == nullptr) {
        // Made here and now, it is worth writing only when it can beat what is there already.
        m_ownSourcePass = std::make_unique<SourcePass>(m_stagedSource, m_password, m_source,
            m_stop != nullptr ? *m_stop : m_neverRaised, SourcePass::Start::WhenAsked, smallest().size);
        pass = m_ownSourcePass.get();
    }
    const SourcePass::Result& made = pass->result();
    if (pass == m_ownSourcePass.get()) {
        m_passesOnThisThread += made.cpuTime;
    }
    if (m_costs != nullptr) {
        m_costs->add(QStringLiteral("source pass"), made.cpuTime);
    }
    if (made.repack.outcome == PdfRepacker::Outcome::Written) {
        if (!isSound(made.check, Delivery::SourceRepacked)) {
            return {};
        }
        return { made.path, made.repack.size, Delivery::SourceRepacked, made.repack.readCleanly };
    }
    if (made.repack.outcome != PdfRepacker::Outcome::CannotWin && made.repack.outcome != PdfRepacker::Outcome::Cancelled
        && !failedForWantOfRoom(m_stagedSource, made.repack, "the repacked source")) {
        qWarning() << LOG_SITE() << "Repacking the source failed:" << made.repack.message;
    }
    return {};
}

CandidatePicker::Candidate CandidatePicker::shrunkPictures()
{
    if (m_picturePass == nullptr) {
        return {};
    }
    const SourcePicturePass::Result& made = m_picturePass->result();
    if (m_costs != nullptr) {
        m_costs->add(QStringLiteral("picture pass"), made.cpuTime);
    }
    switch (made.pass.outcome) {
    case PicturePass::Outcome::Written:
        qDebug() << LOG_SITE() << "Picture pass shrank" << made.pass.replaced << "of" << made.pass.pictures
                 << "pictures";
        if (!isSound(made.check, Delivery::PicturesShrunk)) {
            return {};
        }
        // The pictures are decoded and drawn anew: where the interpreter found the source troubled, the ink is checked.
        return { made.path, made.pass.size, Delivery::PicturesShrunk, false };
    case PicturePass::Outcome::Unreadable:
        if (!failedForWantOfRoom(m_stagedSource, { PdfRepacker::Outcome::Unreadable, 0, made.pass.message },
                "the copy with its pictures shrunk")) {
            qWarning() << LOG_SITE() << "Shrinking the pictures failed:" << made.pass.message;
        }
        return {};
    case PicturePass::Outcome::NothingShrunk:
    case PicturePass::Outcome::Cancelled:
        break;
    }
    return {};
}

// A copy lost for want of room would quietly hand a larger one to the user: the whole run fails instead.
bool CandidatePicker::failedForWantOfRoom(const QString& input, const PdfRepacker::Result& result, const char* copy)
{
    const bool somethingWasWritten = result.outcome == PdfRepacker::Outcome::Unreadable
        || result.outcome == PdfRepacker::Outcome::ProtectionFailed;
    if (!somethingWasWritten || !TempSpace::lacksRoomFor(sizeOf(input))) {
        return false;
    }
    qWarning() << LOG_SITE() << "Could not write" << copy
               << "into the Temp folder, its disk is full:" << result.message;
    m_tempFolderFull = true;
    return true;
}

QString CandidatePicker::newTempPath()
{
    // Beside the staged source, in the run's private folder, and private from the start: the writer keeps the mode.
    const QString path = QFileInfo(m_stagedSource).absolutePath() + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("_repacked.pdf");
    RunFolder::createPrivateFile(path);
    m_writtenFiles << path;
    return path;
}

// The repack must pass what the rewrite passed: open like the source, protected like it, with all its
// pages there and the same size, all its links and bookmarks, and everything else the source holds.
bool CandidatePicker::isSound(const PdfCheck::Result& copy, Delivery delivery) const
{
    QString fault = PdfCheck::unlikeSource(m_source, copy);
    if (fault.isEmpty() && copy.encrypted != m_source.encrypted) {
        fault = QStringLiteral("it is not protected like the source");
    }
    if (fault.isEmpty() && (copy.linkCount < m_source.linkCount || copy.outlineCount < m_source.outlineCount)) {
        fault = QStringLiteral("it lost links or bookmarks");
    }
    if (fault.isEmpty()) {
        const QList<DocumentFeatures::Feature> lost = m_source.features.lostIn(copy.features);
        if (!lost.isEmpty()) {
            fault = QStringLiteral("it loses what the source holds: ") + DocumentFeatures::describe(lost);
        }
    }
    if (!fault.isEmpty()) {
        qWarning().noquote() << LOG_SITE() << "Candidate" << nameOf(delivery) << "is unsound:" << fault;
    }
    return fault.isEmpty();
}

// A repack that holds the very objects of its input shows what the input shows; one that qpdf read its
// own way (a value it did not know, data it could not decode) may not, wherever the interpreter found
// the source troubled too.
bool CandidatePicker::needsInkCheck(const Candidate& candidate) const
{
    const bool isRepack = candidate.delivery == Delivery::RewrittenAndRepacked
        || candidate.delivery == Delivery::SourceRepacked || candidate.delivery == Delivery::PicturesShrunk;
    return isRepack && !candidate.readCleanly && m_inkInDoubt && m_inkCheck != nullptr;
}

bool CandidatePicker::showsInkOfSource(const Candidate& candidate) const
{
    return !needsInkCheck(candidate) || m_inkCheck->keptBy(candidate.path);
}

// The first of the smallest: the source wins a tie, so nothing goes out that is not really smaller.
CandidatePicker::Candidate CandidatePicker::smallest() const
{
    Candidate best = m_candidates.first();
    for (const Candidate& candidate : m_candidates) {
        if (candidate.size < best.size) {
            best = candidate;
        }
    }
    return best;
}
