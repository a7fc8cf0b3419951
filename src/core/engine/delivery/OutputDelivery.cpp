#include "engine/delivery/OutputDelivery.h"

#include "engine/delivery/AtomicDelivery.h"
#include "engine/delivery/OutputNaming.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
    constexpr int deliveryAttempts = 3;

    /** The process's umask, read without changing it: umask() itself would race with other threads. */
    mode_t currentUmask()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = status.readAll().split('\n');
            for (const QByteArray& line : lines) {
                if (line.startsWith("Umask:")) {
                    bool isNumber = false;
                    const uint mask = line.mid(6).trimmed().toUInt(&isNumber, 8);
                    if (isNumber) {
                        return static_cast<mode_t>(mask & 0777);
                    }
                }
            }
        }
        return S_IWGRP | S_IWOTH;
    }

    /** As a copy made with cp: the source's permission bits as far as the umask lets them; -1 when unknown. */
    qint32 deliveredPermissions(const QString& inputPath)
    {
        struct stat source = {};
        if (::stat(QFile::encodeName(inputPath).constData(), &source) != 0) {
            return -1;
        }
        return static_cast<qint32>(source.st_mode & 0777 & ~currentUmask());
    }
} // namespace

OutputDelivery::OutputDelivery(Placement placement, const QString& target, const QString& inputPath,
    const QString& outputDir, const AtomicDelivery::Identity& targetIdentity)
    : m_placement(placement)
    , m_target(target)
    , m_inputPath(inputPath)
    , m_folder(placement == Placement::FreeName ? outputDir : QFileInfo(target).absolutePath())
    , m_requestedFileName(QFileInfo(target.isEmpty() ? inputPath : target).fileName())
    , m_fileName(m_requestedFileName)
    , m_permissions(deliveredPermissions(inputPath))
    , m_targetIdentity(targetIdentity)
{
    if (m_placement == Placement::FreeName) {
        m_destination = OutputNaming::reserve(m_folder, m_fileName);
    }
}

OutputDelivery::~OutputDelivery()
{
    if (!m_destination.isEmpty()) {
        OutputNaming::release(m_destination);
    }
}

OutputDelivery::Outcome OutputDelivery::checkFolder() const
{
    const QFileInfo folder(m_folder);
    if (!folder.isDir() || !folder.isWritable()) {
        qWarning() << LOG_SITE() << "Output folder is not writable:" << m_folder;
        return Outcome::FolderUnavailable;
    }
    if (!OutputNaming::fitsInFolder(m_folder, m_fileName)) {
        qWarning() << LOG_SITE() << "No free name for" << m_inputPath << "in" << m_folder << ":" << m_fileName
                   << "is longer than the folder allows (File name too long)";
        return Outcome::NameTooLong;
    }
    return Outcome::Delivered;
}

OutputDelivery::Outcome OutputDelivery::deliver(const QString& file)
{
    return m_placement == Placement::FreeName ? deliverUnderFreeName(file) : deliverOverTarget(file);
}

std::unique_ptr<AtomicDelivery> OutputDelivery::newDelivery(const QString& file) const
{
    auto delivery = std::make_unique<AtomicDelivery>(file, m_folder);
    if (m_permissions >= 0) {
        delivery->setPermissions(static_cast<quint32>(m_permissions));
    }
    delivery->setPausePoint(m_pausePoint);
    return delivery;
}

OutputDelivery::Outcome OutputDelivery::deliverUnderFreeName(const QString& file)
{
    // The file reaches the output folder complete or not at all, and never under a name that is taken.
    const std::unique_ptr<AtomicDelivery> delivery = newDelivery(file);
    if (!delivery->prepare()) {
        m_failureReason = delivery->failureReason();
        qWarning() << LOG_SITE() << "Failed to move output file from temp dir"
                   << "into" << m_folder << ":" << m_failureReason;
        return Outcome::Failed;
    }
    return commitUnderFreeName(*delivery, m_destination);
}

OutputDelivery::Outcome OutputDelivery::commitUnderFreeName(AtomicDelivery& delivery, const QString& firstDestination)
{
    QString destination = firstDestination;
    for (int attempt = 1; attempt <= deliveryAttempts; ++attempt) {
        const AtomicDelivery::Outcome outcome = delivery.commit(destination);
        if (outcome == AtomicDelivery::Outcome::Delivered) {
            m_deliveredSize = QFileInfo(destination).size();
            OutputNaming::noteDelivered(destination);
        } else if (outcome == AtomicDelivery::Outcome::NameTaken) {
            OutputNaming::forgetListing(m_folder);
        }
        // The first name is released by its owner; the names of the retries are released here.
        if (destination != firstDestination) {
            OutputNaming::release(destination);
        }
        if (outcome == AtomicDelivery::Outcome::Delivered) {
            return Outcome::Delivered;
        }
        if (outcome == AtomicDelivery::Outcome::Failed) {
            break;
        }
        if (attempt < deliveryAttempts) {
            // Somebody created a file of that name meanwhile: the next free name of the source's own name.
            m_fileName = m_requestedFileName;
            destination = OutputNaming::reserve(m_folder, m_fileName);
        }
    }
    m_failureReason = delivery.failureReason();
    qWarning() << LOG_SITE() << "Failed to move output file from temp dir"
               << "into" << m_folder << ":" << m_failureReason;
    return Outcome::Failed;
}

OutputDelivery::Outcome OutputDelivery::deliverOverTarget(const QString& file)
{
    const std::unique_ptr<AtomicDelivery> delivery = newDelivery(file);
    const bool inPlace = m_placement == Placement::ReplaceWhenSmaller;
    const AtomicDelivery::Outcome outcome = delivery->prepare()
        ? delivery->replace(m_target, inPlace, inPlace ? m_targetIdentity : AtomicDelivery::Identity())
        : AtomicDelivery::Outcome::Failed;
    if (outcome == AtomicDelivery::Outcome::Delivered) {
        m_deliveredSize = QFileInfo(m_target).size();
        return Outcome::Delivered;
    }
    if (outcome == AtomicDelivery::Outcome::Changed) {
        // The user's new content wins; the copy of the old one is kept beside it, never lost either.
        qWarning() << LOG_SITE() << "Document changed while it was compressed:" << m_target
                   << "- kept as it is, the copy goes beside it";
        m_fileName = m_requestedFileName;
        const QString beside = OutputNaming::reserve(m_folder, m_fileName);
        const Outcome result = commitUnderFreeName(*delivery, beside);
        OutputNaming::release(beside);
        return result == Outcome::Delivered ? Outcome::DeliveredBeside : result;
    }
    m_failureReason = delivery->failureReason();
    qWarning() << LOG_SITE() << "Failed to replace" << m_target << ":" << m_failureReason;
    return Outcome::Failed;
}
