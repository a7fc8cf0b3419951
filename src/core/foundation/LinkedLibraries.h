#pragma once

#include <QString>
#include <QVector>

/** One library the programs link: its name, the version in use and its licence (an SPDX name). */
struct LinkedLibrary
{
    QString name;
    QString version;
    QString licence;
};

/**
 * The libraries the product's programs link, with their versions, for the About box and the
 * command's --version. Their licences decide the product's own: Ghostscript's AGPL binds it.
 */
class LinkedLibraries final
{
public:
    /** Every library, the most important first; versions of the running process where it can ask. */
    static QVector<LinkedLibrary> all();
    /** "Qt 5.15.8, Ghostscript 10.00.0, ...": names and versions (joined by no-break spaces), comma-separated. */
    static QString namesAndVersions();
};
