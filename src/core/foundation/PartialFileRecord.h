#pragma once

#include <QString>

/**
 * A delivery writes its hidden partial file into the user's own folder, where a killed process would
 * leave it for ever. While such a file exists, a record of it lives in the private Temp folder; the
 * start-up sweep removes the files that the records name, and only those: a folder the program never
 * wrote to is never searched, and no file is taken for a partial one by its name alone.
 */
class PartialFileRecord final
{
public:
    /**
     * Records partialPath, a file named ".<name>.partial", before it is created. A record that cannot be
     * written is given up quietly: the delivery is worth more than the sweep.
     */
    explicit PartialFileRecord(const QString& partialPath);
    /** Forgets the record; the partial file has been renamed or removed by then. */
    ~PartialFileRecord();

    PartialFileRecord(const PartialFileRecord&) = delete;
    PartialFileRecord& operator=(const PartialFileRecord&) = delete;

    /** Whether the record was written. */
    bool isRecorded() const { return !m_recordPath.isEmpty(); }

    /** The folder of the records: the private Temp folder, where nothing else is named like them. */
    static QString recordFolder();
    /** The name pattern of the records in recordFolder(). */
    static QString recordPattern();

    /**
     * Removes the partial files that the records name and the records themselves: for a process that
     * knows no other instance runs. Returns how many partial files went.
     */
    static int removeLeftFiles();

private:
    QString m_recordPath;
};
