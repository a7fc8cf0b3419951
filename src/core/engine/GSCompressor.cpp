#include "engine/GSCompressor.h"

#include "engine/CandidatePicker.h"
#include "engine/CompressSetting.h"
#include "engine/candidates/InterpreterRewrite.h"
#include "engine/candidates/SourcePass.h"
#include "engine/candidates/SourcePicturePass.h"
#include "engine/checks/InkCheck.h"
#include "engine/checks/PdfCheck.h"
#include "engine/delivery/OutputNaming.h"
#include "engine/delivery/TempSpace.h"
#include "engine/worker/InterpreterReport.h"
#include "engine/worker/WorkerVerdict.h"
#include "foundation/LogSite.h"
#include "foundation/ProductConstants.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

GSCompressor::~GSCompressor() { removeTempFiles(); }

// The whole story of one compression; each step is a room of its own under engine/.
qint32 GSCompressor::compress(const QString& inputPath, const QString& outputDir, const QString& password)
{
    if (m_stop.isRaised()) {
        return Stopped;
    }
    forgetLastCompression();
    m_stepCosts.clear();
    m_pageCount = 0;

    // 1. Where the copy goes: a free name is kept from other compressions until this one ends. A document
    // replaced in place is taken as it is before its first byte is read: any change from here on is the user's.
    const AtomicDelivery::Identity targetIdentity = m_placement == Placement::ReplaceWhenSmaller
        ? AtomicDelivery::Identity::of(m_target)
        : AtomicDelivery::Identity();
    OutputDelivery output(m_placement, m_target, inputPath, outputDir, targetIdentity);
    output.setPausePoint(m_deliveryPausePoint);
    m_fileName = output.fileName();
    const qint32 folderResult = resultOf(output.checkFolder());
    if (folderResult != Success) {
        return folderResult;
    }

    // 2. The worker loads the interpreter while the source is staged and checked. One that cannot start now
    // is tried again once the request is ready, and only then reported.
    m_startedWorker = std::make_unique<WorkerProcess>(WorkerProcess::executablePath());
    if (!m_startedWorker->isStarted()) {
        m_startedWorker.reset();
    }

    // 3. Stage the source into the run's private folder, and have qpdf vouch for it.
    const QStringList arguments = generateGhostscriptArgs(m_level, inputPath, password);
    const bool noPdfHeader = m_staging == PdfStaging::Outcome::NoPdfHeader;
    qint32 result = noPdfHeader ? UnsoundDocument : StagingFailed;
    if (arguments.isEmpty()) {
        result = noPdfHeader ? result : blameFullTempFolder(result, inputPath);
    } else {
        PdfCheck::Result source;
        result = checkStagedSource(inputPath, password, source);
        if (result == Success) {
            result = keepSignatures(inputPath, source);
        }
        // 4. Candidates, the choice, the delivery.
        if (result == Success) {
            result = compressStaged(arguments, inputPath, password, source, output);
        }
    }

    m_startedWorker.reset();
    removeTempFiles();
    m_fileName = output.fileName();
    if (!m_stepCosts.isEmpty()) {
        qDebug().noquote() << LOG_SITE() << "Processor time per step:" << m_stepCosts.summary();
    }
    return result;
}

qint32 GSCompressor::compressStaged(const QStringList& arguments, const QString& inputPath, const QString& password,
    const PdfCheck::Result& source, OutputDelivery& output)
{
    const QString stagedSource = m_tempFiles.last().first;
    const QString rewritePath = m_tempFiles.last().second;

    // The lossless pass over the source needs nothing but the staged source: it runs on this process's thread
    // while the worker rewrites, and whatever ends this function ends it and removes what it wrote.
    std::unique_ptr<SourcePass> sourcePass;
    if (CandidatePicker::mayRepackSource(source)) {
        // The source itself goes out unless something smaller does: its repack is of use only below it.
        sourcePass = std::make_unique<SourcePass>(
            stagedSource, password, source, m_stop, SourcePass::Start::Concurrently, QFileInfo(stagedSource).size());
    }
    // The picture pass keeps the source's own objects too, so it may run only where its lossless pass may.
    const std::chrono::milliseconds timeLimit = timeLimitFor(source.pageCount);
    std::unique_ptr<SourcePicturePass> picturePass;
    if (CandidatePicker::mayRepackSource(source)) {
        picturePass = std::make_unique<SourcePicturePass>(
            stagedSource, password, source, CompressSetting::effectiveLevel(m_mode, m_level), m_stop, timeLimit);
    }

    // The interpreter's rewrite, in the worker.
    InterpreterRewrite rewrite(arguments, source.password, stagedSource, rewritePath, m_runFolder->path());
    rewrite.useStartedWorker(std::move(m_startedWorker));
    rewrite.setProgressHandler(m_progressHandler);
    const qint32 code = rewrite.make(inputPath, source.pageCount, timeLimit, m_stop, m_stepCosts);
    if (code == InterpreterFailed) {
        m_failedPage = InterpreterReport::pageWithoutSize(rewrite.report());
        if (m_failedPage > 0) {
            qWarning() << LOG_SITE() << "Page" << m_failedPage << "of" << inputPath
                       << "has no size; the interpreter cannot draw it";
            return PageWithoutSize;
        }
    }
    if (code != Success) {
        return WorkerVerdict::isInterpreterFailure(code) ? blameFullTempFolder(code, inputPath) : code;
    }

    // Every candidate is checked, and one is chosen, in one place.
    InkCheck inkCheck(stagedSource, rewrite.passwordArgument(), m_runFolder->path(), timeLimit, m_stop, &m_stepCosts);
    CandidatePicker picker(stagedSource, password, source);
    picker.describeAs(inputPath);
    picker.useInkCheck(&inkCheck);
    picker.useSourcePass(sourcePass.get());
    picker.usePicturePass(picturePass.get());
    picker.chargeTo(&m_stepCosts);
    picker.watchStop(&m_stop);
    const CandidatePicker::Choice choice = picker.pick(rewritePath, rewrite.report());
    m_weighedCopies = choice.weighed;
    m_keptSourceForNavigation = choice.rewriteLostNavigation;
    if (choice.result == Success) {
        return deliverChosen(output, choice.path, choice.delivery);
    }
    m_failedPage = choice.page;
    // A copy that could not be written, or a rewrite that came out incomplete, may be the full disk's doing;
    // a result that names its own cause is not.
    const bool namesItsCause = choice.page > 0 || choice.result == ProtectionFailed;
    const bool mayBeFullDisk
        = !namesItsCause && choice.result != DeliveryFailed && WorkerVerdict::isInterpreterFailure(choice.result);
    return mayBeFullDisk ? blameFullTempFolder(choice.result, inputPath) : choice.result;
}

qint32 GSCompressor::deliverChosen(OutputDelivery& output, const QString& file, Delivery delivery)
{
    if (m_placement == Placement::ReplaceWhenSmaller && delivery == Delivery::SourceUnchanged) {
        // Nothing smaller came out: the document stays exactly as it is.
        m_delivery = delivery;
        m_compressedSize = QFileInfo(file).size();
        return Success;
    }
    const qint32 result = resultOf(output.deliver(file));
    m_fileName = output.fileName();
    if (result == Success || result == ChangedDuringRun) {
        m_delivery = delivery;
        m_compressedSize = output.deliveredSize();
    }
    m_deliveryFailureReason = output.failureReason();
    return result;
}

qint32 GSCompressor::deliverCopy(const QString& copy, Delivery delivery, const QString& inputPath,
    const QString& outputDir, const AtomicDelivery::Identity& sourceIdentity)
{
    forgetLastCompression();
    if (m_stop.isRaised()) {
        return Stopped;
    }
    OutputDelivery output(m_placement, m_target, inputPath, outputDir, sourceIdentity);
    output.setPausePoint(m_deliveryPausePoint);
    m_fileName = output.fileName();
    if (m_placement == Placement::FreeName) {
        const qint32 folderResult = resultOf(output.checkFolder());
        if (folderResult != Success) {
            return folderResult;
        }
    }
    const qint32 result = deliverChosen(output, copy, delivery);
    if (result == Success) {
        m_weighedCopies = { { delivery, m_compressedSize } };
    }
    return result;
}

void GSCompressor::forgetLastCompression()
{
    m_delivery = Delivery::None;
    m_weighedCopies.clear();
    m_keptSourceForNavigation = false;
    m_signatureFields.clear();
    m_deliveryFailureReason.clear();
    m_failedPage = 0;
}

// Any change to a signed document voids its signature, which is worth more to its user than the bytes.
qint32 GSCompressor::keepSignatures(const QString& inputPath, const PdfCheck::Result& source)
{
    m_signatureFields = source.features.signatures();
    if (m_signatureFields.isEmpty()) {
        return Success;
    }
    if (m_invalidatesSignatures) {
        qDebug().noquote() << LOG_SITE() << "Compressing a signed document, which voids its signatures:" << inputPath;
        return Success;
    }
    qDebug().noquote() << LOG_SITE() << "Document holds a signature, left as it is:" << inputPath
                       << "- signature fields" << m_signatureFields.join(QStringLiteral(", "));
    return SignedLeftUnchanged;
}

qint32 GSCompressor::resultOf(OutputDelivery::Outcome outcome)
{
    switch (outcome) {
    case OutputDelivery::Outcome::Delivered:
        return Success;
    case OutputDelivery::Outcome::DeliveredBeside:
        return ChangedDuringRun;
    case OutputDelivery::Outcome::FolderUnavailable:
        return OutputFolderUnavailable;
    case OutputDelivery::Outcome::NameTooLong:
        return NameTooLong;
    case OutputDelivery::Outcome::Failed:
        break;
    }
    return DeliveryFailed;
}

qint32 GSCompressor::checkStagedSource(const QString& inputPath, const QString& password, PdfCheck::Result& source)
{
    // The interpreter turns an unreadable source into blank pages, and crashes on some wrong
    // passwords, so qpdf vouches for the document and the password before it runs.
    {
        const StepTimer timer(&m_stepCosts, QStringLiteral("source check"));
        source = PdfCheck::inspect(m_tempFiles.last().first, password, PdfCheck::Detail::Everything);
    }
    PdfCheck::logRepairs(source, inputPath);
    switch (source.outcome) {
    case PdfCheck::Outcome::Readable:
        m_pageCount = source.pageCount;
        if (source.pageCount == 0) {
            qWarning() << LOG_SITE() << "Document has no pages:" << inputPath;
            return UnsoundDocument;
        }
        return Success;
    case PdfCheck::Outcome::PasswordRejected:
        qWarning() << LOG_SITE() << "Password missing or wrong for" << inputPath;
        return PasswordRejected;
    case PdfCheck::Outcome::Unreadable:
        break;
    }
    qWarning() << LOG_SITE() << "Not a readable PDF:" << inputPath << source.message;
    return UnsoundDocument;
}

std::chrono::milliseconds GSCompressor::timeLimitFor(int pageCount) const
{
    return m_timeLimit.fixed + m_timeLimit.perPage * pageCount;
}

// Neither the interpreter nor a copy says why a write failed; a disk without room for another copy of
// the source is the likely cause, and the one worth telling the user.
qint32 GSCompressor::blameFullTempFolder(qint32 result, const QString& inputPath)
{
    if (result != TempFolderFull && !TempSpace::lacksRoomFor(QFileInfo(inputPath).size())) {
        return result;
    }
    qWarning() << LOG_SITE() << "The disk of the Temp folder is full:" << Product::tempFolder() << "-" << inputPath;
    return TempFolderFull;
}

void GSCompressor::stop() { m_stop.raise(); }

void GSCompressor::resetStop() { m_stop.reset(); }

void GSCompressor::setProgressHandler(ProgressHandler handler) { m_progressHandler = std::move(handler); }

GSCompressor::TimeLimit GSCompressor::defaultTimeLimit()
{
    // The slowest run measured took 0.66 s a page (full-page colour scans down to 72 dpi) and 130 s for
    // 300 pages; this limit is six times the one and nine times the other, with room for a busy machine.
    using namespace std::chrono_literals;
    return { 60s, 4s };
}

void GSCompressor::setPlacement(Placement placement, const QString& target)
{
    m_placement = placement;
    m_target = target;
}

QStringList GSCompressor::generateGhostscriptArgs(int level, const QString& inputPath, const QString& password)
{
    m_staging = PdfStaging::Outcome::Failed;
    if (!m_runFolder) {
        m_runFolder = std::make_unique<RunFolder>();
    }
    if (!m_runFolder->isValid()) {
        qWarning() << LOG_SITE() << "Failed to copy input file to temp dir: " << inputPath
                   << "- no private folder there:" << m_runFolder->failureReason();
        m_runFolder.reset();
        return {};
    }
    const QString stagedInput = m_runFolder->newFilePath(QStringLiteral("_input.pdf"));
    const QString stagedOutput = m_runFolder->newFilePath(QStringLiteral("_output.pdf"));
    if (!stage(inputPath, stagedInput)) {
        return {};
    }
    m_tempFiles.append({ stagedInput, stagedOutput });

    const int effective = CompressSetting::effectiveLevel(m_mode, level);
    const QStringList arguments = InterpreterRewrite::argumentsFor(effective, password, stagedInput, stagedOutput);
    qDebug() << LOG_SITE() << "Local8Bit input: " << inputPath;
    const QLocale locale;
    qDebug() << "System language:" << QLocale::languageToString(locale.language());
    qDebug() << "System country:" << QLocale::countryToString(locale.country());
    qDebug() << "System encoding (likely):" << locale.name();
    return arguments;
}

bool GSCompressor::stage(const QString& inputPath, const QString& stagedInput)
{
    const PdfStaging::Result staging = PdfStaging::stage(inputPath, stagedInput);
    m_staging = staging.outcome;
    switch (staging.outcome) {
    case PdfStaging::Outcome::Staged:
        if (staging.headerOffset > 0) {
            qDebug() << LOG_SITE() << "PDF header at byte" << staging.headerOffset << "of" << inputPath
                     << "- staged from there on";
        }
        return true;
    case PdfStaging::Outcome::NoPdfHeader:
        qWarning() << LOG_SITE() << "Not a readable PDF:" << inputPath << "- no PDF header in its first kilobyte";
        return false;
    case PdfStaging::Outcome::Failed:
        break;
    }
    qWarning() << LOG_SITE() << "Failed to copy input file to temp dir: " << inputPath << staging.failureReason;
    return false;
}

void GSCompressor::makeUniqueFileName(const QString& folder, QString& fileName, int depth)
{
    OutputNaming::makeUniqueFileName(folder, fileName, depth);
}

void GSCompressor::forgetFolderListings() { OutputNaming::forgetFolderListings(); }

void GSCompressor::removeTempFiles()
{
    for (const auto& staged : qAsConst(m_tempFiles)) {
        QFile::remove(staged.first);
        QFile::remove(staged.second);
    }
    m_tempFiles.clear();
    m_runFolder.reset();
}
