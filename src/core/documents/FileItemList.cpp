#include "documents/FileItemList.h"

#include "documents/PDFFileItem.h"
#include "foundation/FileNameText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <algorithm>
#include <sys/stat.h>

namespace {
    constexpr int maximumInspectionThreads = 4;
} // namespace

FileItemList::FileItemList(QObject* parent)
    : QObject(parent)
{
    // Listeners may take the refusals queued, or record them (QSignalSpy).
    qRegisterMetaType<FileItemList::Refusal>();
    qRegisterMetaType<FileContent::Kind>();
    m_inspectors.setMaxThreadCount(inspectionThreadCount());
}

FileItemList::~FileItemList()
{
    // An inspection reports to this list: none may still run once it is gone.
    m_inspectors.clear();
    m_inspectors.waitForDone();
    // Whoever listened may be half destroyed by now.
    blockSignals(true);
    clear();
}

namespace {
    // A document reached through a symbolic link, or by a path with "..", is the document it leads to.
    QString listingKey(const QFileInfo& file)
    {
        const QString canonical = file.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
    }
} // namespace

int FileItemList::inspectionThreadCount() { return qBound(1, QThread::idealThreadCount(), maximumInspectionThreads); }

void FileItemList::addFiles(const QStringList& paths)
{
    qint32 alreadyListed = 0;
    QMap<Refusal, qint32> refused;
    QStringList garbled;
    for (const QString& path : paths) {
        if (FileNameText::isGarbled(path)) {
            garbled << path;
            continue;
        }
        const QFileInfo file(path);
        const QString key = listingKey(file);
        if (m_listedPaths.contains(key)) {
            ++alreadyListed;
            emit fileRefused(Refusal::AlreadyListed, path);
            continue;
        }
        Refusal reason = Refusal::NotPdf;
        if (refusalOfFile(path, reason)) {
            ++refused[reason];
            emit fileRefused(reason, path);
            continue;
        }
        auto item = std::make_unique<PDFFileItem>(path);
        item->beginInspection();
        const quint64 ticket = m_nextTicket++;
        m_entries.push_back(Entry { std::move(item), ticket, key });
        m_paths.append(path);
        m_listedPaths.insert(key);
        ++m_checkingCount;
        startInspection(path, ticket);
    }
    for (auto each = refused.cbegin(); each != refused.cend(); ++each) {
        emit filesRefused(each.key(), each.value());
    }
    if (alreadyListed > 0) {
        emit filesRefused(Refusal::AlreadyListed, alreadyListed);
    }
    refuseUnreadableNames(garbled);
}

// What a path is decides before its name does: a folder or a FIFO named "x.pdf" is still no document,
// and opening a FIFO would wait for a writer for ever.
bool FileItemList::refusalOfFile(const QString& path, Refusal& reason)
{
    const bool pdfName = QFileInfo(path).suffix().contains(QLatin1String("pdf"), Qt::CaseInsensitive);
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        reason = pdfName ? Refusal::NotFound : Refusal::NotPdf;
        return true;
    }
    if (S_ISDIR(status.st_mode)) {
        reason = Refusal::Folder;
        return true;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = Refusal::NotRegularFile;
        return true;
    }
    if (!pdfName) {
        reason = Refusal::NotPdf;
        return true;
    }
    return false;
}

void FileItemList::refuseUnreadableNames(const QStringList& displayableNames)
{
    for (const QString& name : displayableNames) {
        emit fileRefused(Refusal::UnreadableName, name);
    }
    if (!displayableNames.isEmpty()) {
        emit filesRefused(Refusal::UnreadableName, displayableNames.size());
    }
}

void FileItemList::startInspection(const QString& path, quint64 ticket)
{
    m_inspectors.start(QRunnable::create([this, path, ticket]() {
        const PdfCheck::Result inspection = PDFFileItem::inspect(path);
        // A file qpdf cannot open may be no PDF at all, a photo named like one: its first bytes tell.
        const FileContent::Kind content
            = inspection.outcome == PdfCheck::Outcome::Unreadable ? FileContent::ofFile(path) : FileContent::Kind::Pdf;
        // Handed to the list's own thread; the destructor waits for every inspection, so this stays valid.
        QMetaObject::invokeMethod(
            this, [this, ticket, inspection, content]() { inspectionEnded(ticket, inspection, content); },
            Qt::QueuedConnection);
    }));
}

void FileItemList::inspectionEnded(quint64 ticket, const PdfCheck::Result& inspection, FileContent::Kind content)
{
    const qint32 index = indexOfTicket(ticket);
    if (index < 0) {
        return; // removed while it was being checked
    }
    --m_checkingCount;
    if (m_entries[static_cast<size_t>(index)].item->applyInspection(inspection)) {
        emit itemInspected(index);
    } else {
        emit itemAboutToBeRemoved(index);
        const QString path = m_entries[static_cast<size_t>(index)].item->filePath();
        // The item is no longer checking, so removing it leaves the count alone.
        removeAt(index);
        const bool pdf = content == FileContent::Kind::Pdf || content == FileContent::Kind::Unreadable;
        const Refusal reason = pdf ? Refusal::Damaged : Refusal::NotPdf;
        emit fileRefused(reason, path, content);
        emit filesRefused(reason, 1);
    }
    if (m_checkingCount == 0) {
        emit inspectionFinished();
    }
}

qint32 FileItemList::indexOfTicket(quint64 ticket) const
{
    // Tickets grow with the index, so the entry is found by halving.
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), ticket,
        [](const Entry& entry, quint64 wanted) { return entry.ticket < wanted; });
    if (found == m_entries.end() || found->ticket != ticket) {
        return -1;
    }
    return static_cast<qint32>(found - m_entries.begin());
}

void FileItemList::removeAt(qint32 index)
{
    if (index < 0 || index >= count()) {
        return;
    }
    const bool wasChecking = m_entries[static_cast<size_t>(index)].item->isChecking();
    m_listedPaths.remove(m_entries[static_cast<size_t>(index)].key);
    m_entries.erase(m_entries.begin() + index);
    m_paths.removeAt(index);
    if (wasChecking && --m_checkingCount == 0) {
        emit inspectionFinished();
    }
}

void FileItemList::clear()
{
    for (qint32 index = count() - 1; index >= 0; --index) {
        removeAt(index);
    }
}

qint32 FileItemList::count() const { return static_cast<qint32>(m_entries.size()); }

FileItem* FileItemList::at(qint32 index) const
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return m_entries[static_cast<size_t>(index)].item.get();
}

bool FileItemList::isEmpty() const { return m_entries.empty(); }

bool FileItemList::hasUnlockedItem() const
{
    return m_entries.empty()
        || std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return !entry.item->isLocked(); });
}
