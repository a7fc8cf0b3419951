#include "foundation/CommandLinePaths.h"

#include "foundation/FileNameText.h"
#include "foundation/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
    bool isBounded(const QString& path)
    {
        return !path.isEmpty() && path.size() <= CommandLinePaths::maximumLength && !path.contains(QChar(0));
    }

    void addFolder(const QString& folder, CommandLinePaths::Documents& documents)
    {
        QStringList found;
        QStringList unreadable;
        const QVector<FolderListing::Entry> entries = FolderListing::entriesOf(folder);
        for (const FolderListing::Entry& entry : entries) {
            if (documents.paths.size() + found.size() >= CommandLinePaths::maximumCount) {
                break;
            }
            const QByteArray& name = entry.name;
            // Everything else in the folder goes to the list too, which refuses it with its reason: a
            // folder, a FIFO or a photo is counted and named, never passed over in silence.
            if (!FileNameText::isRepresentable(name)) {
                unreadable << folder + QLatin1Char('/') + FileNameText::displayable(name);
            } else {
                found << folder + QLatin1Char('/') + QFile::decodeName(name);
            }
        }
        documents.paths << found;
        documents.unreadableNames << unreadable;
    }
} // namespace

QStringList CommandLinePaths::fromArguments(const QStringList& arguments, const QString& workingFolder)
{
    QStringList paths;
    const QDir base(workingFolder);
    for (const QString& argument : arguments) {
        if (paths.size() >= maximumCount) {
            break;
        }
        QString path = argument;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            // A host names another machine's file, which "file:" cannot reach.
            const QUrl url(argument);
            const bool local = url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
            path = local ? url.toLocalFile() : QString();
        }
        if (!isBounded(path)) {
            continue;
        }
        path = QDir::cleanPath(base.absoluteFilePath(path));
        if (isBounded(path)) {
            paths << path;
        }
    }
    return paths;
}

QStringList CommandLinePaths::acceptHandedOver(const QStringList& paths)
{
    QStringList accepted;
    for (const QString& path : paths) {
        if (accepted.size() >= maximumCount) {
            break;
        }
        // A relative path would be read against this process's folder, not the sender's.
        if (isBounded(path) && QDir::isAbsolutePath(path)) {
            accepted << QDir::cleanPath(path);
        }
    }
    return accepted;
}

CommandLinePaths::Documents CommandLinePaths::documentsIn(const QStringList& absolutePaths)
{
    Documents documents;
    for (const QString& path : absolutePaths) {
        if (!QFileInfo(path).isDir()) {
            documents.paths << path;
            continue;
        }
        addFolder(path, documents);
    }
    documents.paths = documents.paths.mid(0, maximumCount);
    return documents;
}
