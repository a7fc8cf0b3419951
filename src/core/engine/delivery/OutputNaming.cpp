#include "engine/delivery/OutputNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRecursiveMutex>
#include <QSet>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {
    QRecursiveMutex& namingLock()
    {
        static QRecursiveMutex lock;
        return lock;
    }

    QSet<QString>& reservedPaths()
    {
        static QSet<QString> paths;
        return paths;
    }

    QString& rememberedBaseName()
    {
        static QString baseName;
        return baseName;
    }

    /**
     * The names of each output folder, listed once and kept up to date as this process delivers into it:
     * a run of many same-named documents into a large folder lists it once, not once a document. A name
     * that someone else took meanwhile is caught by the delivery, which never replaces, and sends the
     * folder to be listed again.
     */
    QHash<QString, QSet<QString>>& listedNames()
    {
        static QHash<QString, QSet<QString>> names;
        return names;
    }

    QSet<QString> entriesOf(const QString& folder)
    {
        QSet<QString> names;
        // The names alone, as the directory holds them: no entry is looked at any further.
        if (DIR* directory = ::opendir(QFile::encodeName(folder).constData())) {
            while (const dirent* entry = ::readdir(directory)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                    names.insert(QFile::decodeName(entry->d_name));
                }
            }
            ::closedir(directory);
        }
        return names;
    }

    const QSet<QString>& listingOf(const QString& folder)
    {
        const QString key = QDir::cleanPath(folder);
        auto listing = listedNames().find(key);
        if (listing == listedNames().end()) {
            listing = listedNames().insert(key, entriesOf(key));
        }
        return *listing;
    }

    /** Whether a name is taken in folder: an entry, or the name a running compression has chosen there. */
    bool isTaken(const QString& folder, const QSet<QString>& listing, const QString& fileName)
    {
        return listing.contains(fileName)
            || reservedPaths().contains(QDir::cleanPath(folder + QLatin1Char('/') + fileName));
    }
} // namespace

void OutputNaming::makeUniqueFileName(const QString& folder, QString& fileName, int depth)
{
    QMutexLocker locker(&namingLock());
    if (depth == 0) {
        QDir().mkpath(folder);
        rememberedBaseName() = QFileInfo(fileName).completeBaseName();
    }
    // One listing of the folder a run; every candidate is a lookup, however many variants exist already.
    const QSet<QString>& listing = listingOf(folder);
    const QString suffix = QFileInfo(fileName).suffix();
    for (int number = depth + 1; isTaken(folder, listing, fileName); ++number) {
        fileName = rememberedBaseName() + QLatin1Char('_') + QString::number(number);
        if (!suffix.isEmpty()) {
            fileName += QLatin1Char('.') + suffix;
        }
    }
}

QString OutputNaming::reserve(const QString& folder, QString& fileName)
{
    QMutexLocker locker(&namingLock());
    makeUniqueFileName(folder, fileName, 0);
    const QString destination = folder + QLatin1Char('/') + fileName;
    reservedPaths().insert(QDir::cleanPath(destination));
    return destination;
}

void OutputNaming::release(const QString& destination)
{
    QMutexLocker locker(&namingLock());
    reservedPaths().remove(QDir::cleanPath(destination));
}

void OutputNaming::noteDelivered(const QString& path)
{
    QMutexLocker locker(&namingLock());
    const QFileInfo delivered(QDir::cleanPath(path));
    const auto listing = listedNames().find(delivered.path());
    if (listing != listedNames().end()) {
        listing->insert(delivered.fileName());
    }
}

void OutputNaming::forgetListing(const QString& folder)
{
    QMutexLocker locker(&namingLock());
    listedNames().remove(QDir::cleanPath(folder));
}

void OutputNaming::forgetFolderListings()
{
    QMutexLocker locker(&namingLock());
    listedNames().clear();
}

bool OutputNaming::fitsInFolder(const QString& folder, const QString& fileName)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return QFile::encodeName(fileName).size() <= (limit > 0 ? limit : NAME_MAX);
}
