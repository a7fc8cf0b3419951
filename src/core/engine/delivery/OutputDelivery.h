#pragma once

#include "engine/delivery/AtomicDelivery.h"

#include <QString>
#include <QtGlobal>
#include <memory>

/**
 * Brings the chosen copy of one document to where the user wants it: under a name that clashes with
 * nothing in the output folder, or over a target file in one step. The copy takes the source's
 * permission bits as far as the umask lets them, as a copy made with cp would.
 */
class OutputDelivery final
{
public:
    /** Where the copy goes. */
    enum class Placement
    {
        FreeName, // a name that clashes with nothing in the output folder (the default)
        Replace, // over the file at the target path, or under that name when it is free, in one step
        ReplaceWhenSmaller, // over the target, keeping its mode, owner and times, only when a smaller sound copy exists
    };

    enum class Outcome
    {
        Delivered,
        // In place: the document changed while it was compressed, so it was left alone and the copy went
        // beside it under a free name (fileName())
        DeliveredBeside,
        FolderUnavailable, // the folder is missing or not writable
        NameTooLong, // the free name is longer than the folder's file system allows
        Failed, // the file could not be brought there
    };

    /**
     * The destination of a copy of inputPath. For FreeName it is a free name in outputDir, made from the
     * target's name when one is given, else from the source's, and kept from other compressions until this
     * object goes; for the Replace placements it is the target path itself. targetIdentity is the target as the
     * compression found it: ReplaceWhenSmaller replaces it only while it is still that file.
     */
    OutputDelivery(Placement placement, const QString& target, const QString& inputPath, const QString& outputDir,
        const AtomicDelivery::Identity& targetIdentity = AtomicDelivery::Identity());
    ~OutputDelivery();
    OutputDelivery(const OutputDelivery&) = delete;
    OutputDelivery& operator=(const OutputDelivery&) = delete;

    /** Delivered when the destination's folder is writable and takes the name; else why not, logged. */
    Outcome checkFolder() const;

    /**
     * Moves file to the destination, complete or not at all. A free name that somebody takes meanwhile
     * gives way to the next free one, a few times over. file may be moved away.
     */
    Outcome deliver(const QString& file);

    /** For tests: where the delivery pauses (see AtomicDelivery::Moment). */
    void setPausePoint(AtomicDelivery::PausePoint pausePoint) { m_pausePoint = std::move(pausePoint); }
    /** Why the last delivery failed, in the system's words ("No space left on device"); else empty. */
    QString failureReason() const { return m_failureReason; }

    /** The destination's name, without its folder. */
    QString fileName() const { return m_fileName; }
    /** The size of the delivered file; 0 until one is delivered. */
    qint64 deliveredSize() const { return m_deliveredSize; }

private:
    Outcome deliverUnderFreeName(const QString& file);
    Outcome deliverOverTarget(const QString& file);
    /** Gives a prepared file the first free name from destination on, trying again when one is taken meanwhile. */
    Outcome commitUnderFreeName(AtomicDelivery& delivery, const QString& destination);
    /** A delivery into the folder with the source's permissions and the test's pause point. */
    std::unique_ptr<AtomicDelivery> newDelivery(const QString& file) const;

    const Placement m_placement;
    const QString m_target;
    const QString m_inputPath;
    const QString m_folder;
    const QString m_requestedFileName; // the name every retried delivery starts from again
    QString m_fileName;
    QString m_destination; // the reserved path, for FreeName
    qint32 m_permissions = -1; // the source's, masked by the umask; -1 when unknown
    qint64 m_deliveredSize = 0;
    const AtomicDelivery::Identity m_targetIdentity;
    AtomicDelivery::PausePoint m_pausePoint;
    QString m_failureReason;
};
