#include "foundation/PartialFileRecord.h"

#include "foundation/ProductConstants.h"
#include "foundation/StagingCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {
    const QString partialPrefix = QStringLiteral(".");
    const QString partialSuffix = QStringLiteral(".partial");
    const QString recordPrefix = QStringLiteral("partial-");
    constexpr qint64 longestRecord = qint64(16) * 1024; // a path, however deep

    /** The record's name for a partial file: what lies between its leading dot and ".partial". */
    QString recordNameOf(const QString& partialPath)
    {
        const QString name = QFileInfo(partialPath).fileName();
        if (!name.startsWith(partialPrefix) || !name.endsWith(partialSuffix)
            || name.size() <= partialPrefix.size() + partialSuffix.size()) {
            return QString();
        }
        return name.mid(partialPrefix.size(), name.size() - partialPrefix.size() - partialSuffix.size());
    }

    /** Removes the partial file a record names, when the record and the file's name agree. */
    bool removeRecordedFile(const QString& recordPath)
    {
        QFile record(recordPath);
        if (!record.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QString partialPath = QFile::decodeName(record.read(longestRecord));
        if (recordPrefix + recordNameOf(partialPath) != QFileInfo(recordPath).fileName()) {
            return false;
        }
        // Only the file itself, never what a link put in its place would point to.
        struct stat status = {};
        const QByteArray path = QFile::encodeName(partialPath);
        return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(path.constData()) == 0;
    }
} // namespace

PartialFileRecord::PartialFileRecord(const QString& partialPath)
{
    const QString name = recordNameOf(partialPath);
    if (name.isEmpty()) {
        return;
    }
    if (!StagingCleanup::makeTempFolderPrivate()) {
        return;
    }
    // A record cut short names no file of its own name, and the sweep believes only one that does.
    QFile record(recordFolder() + recordPrefix + name);
    const QByteArray path = QFile::encodeName(QFileInfo(partialPath).absoluteFilePath());
    if (record.open(QIODevice::WriteOnly | QIODevice::NewOnly) && record.write(path) == path.size()) {
        m_recordPath = record.fileName();
    }
}

PartialFileRecord::~PartialFileRecord()
{
    if (!m_recordPath.isEmpty()) {
        QFile::remove(m_recordPath);
    }
}

QString PartialFileRecord::recordFolder() { return Product::tempFolder(); }

QString PartialFileRecord::recordPattern() { return recordPrefix + QLatin1Char('*'); }

int PartialFileRecord::removeLeftFiles()
{
    int removed = 0;
    const QDir folder(recordFolder());
    const QStringList records = folder.entryList({ recordPattern() }, QDir::Files | QDir::Hidden);
    for (const QString& name : records) {
        if (removeRecordedFile(folder.filePath(name))) {
            ++removed;
        }
        QFile::remove(folder.filePath(name));
    }
    return removed;
}
