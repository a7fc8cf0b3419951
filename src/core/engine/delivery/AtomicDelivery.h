#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class PartialFileRecord;

/**
 * Brings one finished file into a folder all or nothing. The bytes first land under a hidden name
 * inside that folder, reach the disk and are checked against the source's size; only then does the
 * file take its final name, in one step that never replaces an existing entry. Whatever fails, no
 * empty or partial file is left in the folder: the hidden file is private (0600) from its first byte
 * until it takes its final permissions, and recorded while it exists, so that the start-up sweep
 * removes it should the process be killed meanwhile.
 */
class AtomicDelivery final
{
public:
    enum class Outcome
    {
        Delivered,
        NameTaken, // an entry of that name exists; the prepared file waits for another name
        Changed, // the file to replace is no longer the one it was; the prepared file waits for another name
        Failed,
    };

    /** What tells one state of a file from another: where it lives, its size and its modification time. */
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;

        /** The identity of the file at path (followed when a link); an invalid one when there is none. */
        static Identity of(const QString& path);
        bool isValid() const { return size >= 0; }
        bool operator==(const Identity& other) const;
        bool operator!=(const Identity& other) const { return !(*this == other); }
    };

    /** The moments a test may pause at, to change the world just there. */
    enum class Moment
    {
        PartialWritten, // a part of the copy has been written into the hidden file
        BeforeReplace, // right before replace() checks the file it is to replace
    };
    using PausePoint = std::function<void(Moment moment, const QString& partialPath)>;

    /** sourcePath is read (or moved, when it lies on the folder's volume) by prepare(). */
    AtomicDelivery(const QString& sourcePath, const QString& folder);
    /** Removes the hidden file when it never took a final name. */
    ~AtomicDelivery();

    AtomicDelivery(const AtomicDelivery&) = delete;
    AtomicDelivery& operator=(const AtomicDelivery&) = delete;

    /** The permission bits the delivered file takes (0644, say); without this it keeps those of the source file. */
    void setPermissions(quint32 mode) { m_permissions = static_cast<qint32>(mode & 07777); }

    /** For tests: called on the delivering thread at each Moment. */
    void setPausePoint(PausePoint pausePoint) { m_pausePoint = std::move(pausePoint); }

    /** Puts the complete source under the hidden name and flushes it to the disk; false with failureReason(). */
    bool prepare();

    /** Gives the prepared file the name destination, which must lie in the folder. */
    Outcome commit(const QString& destination);

    /**
     * Puts the prepared file at destination in one rename, replacing whatever file has that name.
     * With keepAttributes the replaced file's permission bits, owner (where the system permits) and
     * access and modification times pass to the new one first; a missing destination is then a failure.
     * With a valid expected identity (an invalid one checks nothing), the destination is replaced only while it is
     * still that file, checked right before the rename; otherwise the result is Changed and nothing is replaced.
     */
    Outcome replace(const QString& destination, bool keepAttributes, const Identity& expected);

    /** Why the last prepare() or commit() failed, in the system's words ("No space left on device"). */
    QString failureReason() const { return m_failureReason; }

private:
    bool moveIntoFolder(bool& otherVolume);
    bool copyIntoFolder();
    bool flushAndCheck(qint64 expectedSize);
    bool failWithSystemError();
    bool takeAttributesOf(const QString& destination);
    void syncFolder() const;

    const QString m_sourcePath;
    const QString m_folder;
    QString m_partialPath;
    QString m_failureReason;
    bool m_delivered = false;
    qint32 m_permissions = -1; // none chosen
    PausePoint m_pausePoint;
    std::unique_ptr<PartialFileRecord> m_record; // while the hidden file exists
};
