#include "cli/DocumentJob.h"

#include "documents/FileItem.h"
#include "documents/PDFFileItem.h"
#include "engine/FitSearch.h"
#include "engine/ResultTable.h"
#include "engine/StopSignal.h"
#include "engine/delivery/AtomicDelivery.h"
#include "engine/delivery/RunFolder.h"
#include "engine/worker/PageRequest.h"
#include "engine/worker/PageSimilarities.h"
#include "engine/worker/WorkerProcess.h"
#include "foundation/FileDescriptor.h"
#include "foundation/TerminationWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
    // Ctrl-C on a terminal reaches the interpreter's worker process too, which then dies by it: that is
    // the user's stop, not a crash. Known on every thread from the moment the signal is handled.
    bool wasInterrupted() { return TerminationWatcher::receivedSignal() != 0; }

    constexpr qint64 headerSearchBytes = 1024;
    constexpr int stopCheckIntervalMs = 200;
    constexpr std::size_t readChunk = 1 << 16;

    // Never blocks: a FIFO that slipped in between the check and the open is seen by fstat and refused.
    int openRegularFile(const QString& path, int& error)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        error = fd < 0 ? errno : 0;
        return fd;
    }

    bool writeAll(int fd, const char* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    QString deliveryText(Delivery delivery)
    {
        switch (delivery) {
        case Delivery::Rewritten:
            return DocumentJob::tr("Ghostscript's rewrite");
        case Delivery::RewrittenAndRepacked:
            return DocumentJob::tr("Ghostscript's rewrite, repacked by qpdf");
        case Delivery::SourceRepacked:
            return DocumentJob::tr("the source, repacked by qpdf");
        case Delivery::SourceUnchanged:
            return DocumentJob::tr("the source as it was");
        case Delivery::PicturesShrunk:
            return DocumentJob::tr("the source with its pictures shrunk, repacked by qpdf");
        case Delivery::None:
            break;
        }
        return QString();
    }
} // namespace

DocumentJob::DocumentJob(const InputDocument& input, const DocumentTarget& target, const CompressSetting& setting,
    const QStringList& passwords, const QString& standardInputCopy)
    : m_input(input)
    , m_target(target)
    , m_setting(setting)
    , m_passwords(passwords)
    , m_standardInputCopy(standardInputCopy)
{
    m_compressor.setMode(setting.mode);
    m_compressor.setLevel(setting.level);
    m_compressor.setInvalidatesSignatures(setting.invalidatesSignatures);
}

DocumentOutcome DocumentJob::run()
{
    DocumentOutcome outcome;
    outcome.sourcePath = m_input.standardInput ? InputCollector::standardInputName : m_input.path;
    outcome.displayName = m_input.displayName;
    outcome.status = DocumentOutcome::Status::Failed;
    QString password;
    if (m_stopped.load()) {
        outcome.status = DocumentOutcome::Status::Stopped;
    } else if ((!m_input.standardInput || readStandardInput(outcome)) && checkSource(outcome)
        && chooseDestination(outcome) && inspectAndUnlock(outcome, password)) {
        compress(outcome, password);
    }
    if (m_input.standardInput && !m_standardInputCopy.isEmpty()) {
        QFile::remove(m_standardInputCopy);
    }
    return outcome;
}

bool DocumentJob::readStandardInput(DocumentOutcome& outcome)
{
    // Kept privately, like every staged copy, and read in slices so that a stop is seen at once.
    const FileDescriptor copy(::open(QFile::encodeName(m_standardInputCopy).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!copy.isValid()) {
        outcome.code = ResultTable::Unreadable;
        outcome.detail = qt_error_string(errno);
        return false;
    }
    std::vector<char> buffer(readChunk);
    qint64 total = 0;
    for (;;) {
        if (m_stopped.load()) {
            outcome.status = DocumentOutcome::Status::Stopped;
            return false;
        }
        pollfd waiting = { STDIN_FILENO, POLLIN, 0 };
        const int ready = ::poll(&waiting, 1, stopCheckIntervalMs);
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            continue;
        }
        const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            outcome.code = ResultTable::Unreadable;
            outcome.detail = qt_error_string(errno);
            return false;
        }
        total += got;
        if (total > standardInputLimit) {
            outcome.code = ResultTable::InputTooLarge;
            return false;
        }
        if (!writeAll(copy.get(), buffer.data(), static_cast<std::size_t>(got))) {
            outcome.code = ResultTable::Unreadable;
            outcome.detail = qt_error_string(errno);
            return false;
        }
    }
    m_input.path = m_standardInputCopy;
    return true;
}

bool DocumentJob::checkSource(DocumentOutcome& outcome)
{
    if (!m_input.nameRepresentable) {
        outcome.code = ResultTable::NameNotRepresentable;
        return false;
    }
    struct stat status = {};
    if (::stat(QFile::encodeName(m_input.path).constData(), &status) != 0) {
        failToOpen(outcome, errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        outcome.code = ResultTable::NotRegularFile;
        return false;
    }
    outcome.sourceBytes = status.st_size;
    int error = 0;
    const FileDescriptor file(openRegularFile(m_input.path, error));
    if (!file.isValid()) {
        failToOpen(outcome, error);
        return false;
    }
    struct stat opened = {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        outcome.code = ResultTable::NotRegularFile;
        return false;
    }
    char header[headerSearchBytes];
    const ssize_t got = ::read(file.get(), header, sizeof header);
    if (got < 0) {
        outcome.code = ResultTable::Unreadable;
        outcome.detail = qt_error_string(errno);
        return false;
    }
    if (!QByteArray::fromRawData(header, static_cast<int>(got)).contains("%PDF-")) {
        outcome.code = ResultTable::NotPdf;
        return false;
    }
    return true;
}

void DocumentJob::failToOpen(DocumentOutcome& outcome, int error)
{
    // The reasons with words of their own say it all; any other gets the system's words (a name too long, a loop).
    if (error == ENOENT) {
        outcome.code = ResultTable::NotFound;
    } else if (error == EACCES || error == EPERM) {
        outcome.code = ResultTable::PermissionDenied;
    } else {
        outcome.code = ResultTable::Unreadable;
        outcome.detail = qt_error_string(error);
    }
}

bool DocumentJob::chooseDestination(DocumentOutcome& outcome)
{
    const QString name = !m_target.name.isEmpty() ? m_target.name
        : m_input.standardInput                   ? QStringLiteral("stdin.pdf")
                                                  : QFileInfo(m_input.path).fileName();
    const QString destination = m_target.folder + QLatin1Char('/') + name;
    if (m_target.mode != DocumentTarget::Mode::InPlace) {
        QDir().mkpath(m_target.folder); // a mirrored subfolder appears with its first document
    }
    switch (m_target.mode) {
    case DocumentTarget::Mode::FreeName:
        m_compressor.setPlacement(GSCompressor::Placement::FreeName, destination);
        return true;
    case DocumentTarget::Mode::SkipExisting: {
        struct stat existing = {};
        if (::lstat(QFile::encodeName(destination).constData(), &existing) == 0) {
            outcome.status = DocumentOutcome::Status::Skipped;
            outcome.outputPath = destination;
            return false;
        }
        m_compressor.setPlacement(GSCompressor::Placement::FreeName, destination);
        return true;
    }
    case DocumentTarget::Mode::Overwrite: {
        const QString canonical = QFileInfo(destination).canonicalFilePath();
        const QString source = QFileInfo(m_input.path).canonicalFilePath();
        if (!canonical.isEmpty() && (canonical == source || m_target.sources.contains(canonical))) {
            outcome.code = ResultTable::WouldReplaceSource;
            outcome.outputPath = destination;
            return false;
        }
        m_compressor.setPlacement(GSCompressor::Placement::Replace, destination);
        return true;
    }
    case DocumentTarget::Mode::InPlace: {
        // Replacing one name of a file with hard links splits it: the other names keep the old content, as
        // gzip warns. Only --force does that.
        struct stat source = {};
        if (!m_target.replaceHardLinked && ::stat(QFile::encodeName(m_input.path).constData(), &source) == 0
            && source.st_nlink > 1) {
            outcome.code = ResultTable::HardLinked;
            return false;
        }
        // The file itself, not a link to it, is replaced, in its own folder.
        m_compressor.setPlacement(
            GSCompressor::Placement::ReplaceWhenSmaller, QFileInfo(m_input.path).canonicalFilePath());
        return true;
    }
    }
    return false;
}

bool DocumentJob::inspectAndUnlock(DocumentOutcome& outcome, QString& password)
{
    outcome.status = DocumentOutcome::Status::Failed;
    PDFFileItem item(m_input.path);
    if (!item.initPDF()) {
        outcome.code = ResultTable::Damaged;
        return false;
    }
    outcome.steps << tr("inspected by qpdf, pages: %1").arg(item.pageCount())
            + (item.isLocked() || item.encrypted() ? QStringLiteral(", ") + tr("encrypted") : QString());
    if (item.isLocked()) {
        if (m_passwords.isEmpty()) {
            outcome.code = ResultTable::Locked;
            return false;
        }
        // A password that opens the document only to find it damaged makes it damaged, not locked.
        bool damaged = false;
        const auto opening
            = std::find_if(m_passwords.cbegin(), m_passwords.cend(), [&item, &damaged](const QString& candidate) {
                  const PDFFileItem::Unlock result = item.unlock(candidate);
                  damaged = damaged || result == PDFFileItem::Unlock::Damaged;
                  return result == PDFFileItem::Unlock::Opened;
              });
        if (opening == m_passwords.cend()) {
            outcome.code = damaged ? ResultTable::Damaged : ResultTable::PasswordsRejected;
            return false;
        }
        outcome.steps << tr("unlocked with password %1 of the password file")
                             .arg(std::distance(m_passwords.cbegin(), opening) + 1);
    }
    password = item.password();
    return true;
}

void DocumentJob::compress(DocumentOutcome& outcome, const QString& password)
{
    outcome.engineRan = true;
    const QString folder = m_target.mode == DocumentTarget::Mode::InPlace
        ? QFileInfo(QFileInfo(m_input.path).canonicalFilePath()).absolutePath()
        : m_target.folder;
    if (m_setting.mode == FitUnder) {
        fitUnderTarget(outcome, folder, password);
        return;
    }
    outcome.code = m_compressor.compress(m_input.path, folder, password);
    takeResult(outcome, folder);
    if (m_target.verify && outcome.status == DocumentOutcome::Status::Delivered && !outcome.replacedInPlace) {
        measureSimilarity(outcome, password);
    }
}

void DocumentJob::measureSimilarity(DocumentOutcome& outcome, const QString& password)
{
    PageRequest request;
    request.job = PageRequest::Job::MeasureSimilarity;
    request.sourcePath = m_input.path;
    request.copyPath = outcome.outputPath;
    // A protected document's copy is protected like it: the one password opens both.
    if (!password.isEmpty()) {
        request.sourcePasswordArgument = QStringLiteral("-sPDFPassword=") + password;
        request.copyPasswordArgument = request.sourcePasswordArgument;
    }
    StopSignal stop;
    const GSCompressor::TimeLimit limit = GSCompressor::defaultTimeLimit();
    const int pages = std::max(1, int(m_compressor.pageCount()));
    const WorkerProcess::Outcome measured = WorkerProcess::run(
        WorkerProcess::executablePath(), request.encode(), limit.fixed + limit.perPage * pages, stop, nullptr);
    QList<double> similarities;
    if (measured.ending != WorkerProcess::Ending::Exited || measured.exitStatus != PageRequest::Answered
        || !PageSimilarities::decode(measured.output, similarities) || similarities.isEmpty()) {
        outcome.steps << tr("page similarity could not be measured");
        return;
    }
    outcome.pageSimilarities = similarities;
    for (int index = 0; index < similarities.size(); ++index) {
        outcome.steps << tr("page %1: similarity %2 %").arg(index + 1).arg(similarities.at(index) * 100.0, 0, 'f', 1);
    }
}

void DocumentJob::takeResult(DocumentOutcome& outcome, const QString& folder)
{
    switch (outcome.code) {
    case GSCompressor::Success:
        outcome.status = DocumentOutcome::Status::Delivered;
        outcome.outputPath = folder + QLatin1Char('/') + m_compressor.fileName();
        outcome.outputBytes = m_compressor.compressedSize();
        describeDelivery(outcome);
        return;
    case GSCompressor::ChangedDuringRun:
        // The document was left as its user changed it; what was written is the copy beside it.
        outcome.keptCopyPath = folder + QLatin1Char('/') + m_compressor.fileName();
        outcome.outputBytes = m_compressor.compressedSize();
        outcome.steps
            << tr("changed while it was compressed: left alone, the copy kept as %1").arg(m_compressor.fileName());
        return;
    case GSCompressor::SignedLeftUnchanged:
        // Not a failure: the user's signature is worth more than the bytes, and nothing was written.
        outcome.status = DocumentOutcome::Status::Skipped;
        outcome.signatureFields = m_compressor.signatureFields();
        outcome.steps << tr("signed: left as it is");
        return;
    case GSCompressor::DeliveryFailed:
        outcome.detail = m_compressor.deliveryFailureReason();
        return;
    default:
        break;
    }
    outcome.page = m_compressor.failedPage();
    if (m_stopped.load() || wasInterrupted()) {
        outcome.status = DocumentOutcome::Status::Stopped;
    }
}

void DocumentJob::fitUnderTarget(DocumentOutcome& outcome, const QString& folder, const QString& password)
{
    outcome.targetBytes = m_setting.targetSize;
    // The search delivers into a private folder: whether its copy goes out is decided here, once its size is known.
    const RunFolder chosen;
    if (!chosen.isValid()) {
        outcome.code = GSCompressor::StagingFailed;
        return;
    }
    const GSCompressor::Placement placement = m_compressor.placement();
    const QString target = m_compressor.target();
    const QString privateFolder = QDir::cleanPath(chosen.path());
    // In place the document must still be the one the search read when its copy takes its place.
    const AtomicDelivery::Identity source = m_target.mode == DocumentTarget::Mode::InPlace
        ? AtomicDelivery::Identity::of(m_compressor.target())
        : AtomicDelivery::Identity();
    m_compressor.setPlacement(GSCompressor::Placement::FreeName, privateFolder + QStringLiteral("/chosen.pdf"));
    FitSearch search(m_compressor);
    const qint32 code = search.run(m_input.path, privateFolder, password, m_setting.targetSize);
    m_compressor.setPlacement(placement, target);
    outcome.code = code;
    outcome.interpreterRuns = search.tries().size();
    for (const FitSearch::Try& each : search.tries()) {
        outcome.steps << (each.code == GSCompressor::Success
                ? tr("tried level %1: %2").arg(each.level).arg(formatFileSize(each.size))
                : tr("tried level %1: %2").arg(each.level).arg(ResultTable::commandText(each.code, each.page)));
        outcome.page = each.page;
    }
    if (code != GSCompressor::Success && code != FitSearch::DoesNotFit) {
        if (m_stopped.load() || wasInterrupted()) {
            outcome.status = DocumentOutcome::Status::Stopped;
        }
        return;
    }
    outcome.fits = search.fits();
    outcome.fitLevel = search.levelUsed();
    if (code == FitSearch::DoesNotFit && !m_target.bestEffort) {
        // A copy that misses the size asked for is no result: nothing is written under the document's name.
        outcome.smallestBytes = search.deliveredSize();
        outcome.steps << tr("smallest copy: %1, over %2: nothing written")
                             .arg(formatFileSize(outcome.smallestBytes), formatFileSize(outcome.targetBytes));
        return;
    }
    const Delivery delivery = m_compressor.delivery();
    outcome.code = m_compressor.deliverCopy(
        privateFolder + QLatin1Char('/') + m_compressor.fileName(), delivery, m_input.path, folder, source);
    takeResult(outcome, folder);
}

void DocumentJob::describeDelivery(DocumentOutcome& outcome)
{
    if (m_target.mode == DocumentTarget::Mode::InPlace) {
        outcome.keptAsItWas = m_compressor.delivery() == Delivery::SourceUnchanged;
        outcome.replacedInPlace = !outcome.keptAsItWas;
        outcome.outputPath = outcome.sourcePath;
    }
    outcome.keptForNavigation = m_compressor.keptSourceForNavigation();
    if (outcome.keptForNavigation) {
        outcome.steps << tr("the rewrite would lose links or bookmarks: not taken");
    }
    for (const WeighedCopy& copy : m_compressor.weighedCopies()) {
        outcome.steps << tr("weighed: %1, %2").arg(deliveryText(copy.delivery), formatFileSize(copy.size));
    }
    outcome.steps
        << tr("chosen: %1, %2").arg(deliveryText(m_compressor.delivery()), formatFileSize(outcome.outputBytes));
}

void DocumentJob::stop()
{
    m_stopped.store(true);
    m_compressor.stop();
}
