#pragma once

#include <QString>

/**
 * Chooses the output's name in its folder. A name is chosen when a compression starts but the file
 * appears only when it ends, so the names of running compressions are kept here and count as taken.
 * One process-wide recursive lock guards them, the remembered base name and every choice.
 */
class OutputNaming final
{
public:
    /**
     * Turns fileName into the first of name.ext, name_1.ext, name_2.ext... that no entry of folder has
     * and no running compression has chosen in it. Creates folder when it is missing. Call with depth 0.
     * The folder is listed once until forgetFolderListings(); the deliveries of this process keep that
     * listing up to date, and a name found taken at delivery has it listed again.
     */
    static void makeUniqueFileName(const QString& folder, QString& fileName, int depth);

    /** Lets the next name choice list each folder again: at the start of a run, when others may have changed them. */
    static void forgetFolderListings();
    /** A delivery gave path its name: the folder's listing has it from now on. */
    static void noteDelivered(const QString& path);
    /** Names appeared in folder that this process did not deliver: list it again before the next choice. */
    static void forgetListing(const QString& folder);

    /** Chooses a free name for fileName in folder and keeps it for the caller until release(); returns the path. */
    static QString reserve(const QString& folder, QString& fileName);
    static void release(const QString& destination);

    /** Whether the folder's file system takes a name of that many bytes. */
    static bool fitsInFolder(const QString& folder, const QString& fileName);
};
