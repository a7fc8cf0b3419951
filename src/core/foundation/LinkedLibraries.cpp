#include "foundation/LinkedLibraries.h"

#include <QStringList>
#include <jconfig.h>
#include <libdeflate.h>
#include <libimagequant.h>
#include <qpdf/QPDF.hh>
#include <zlib.h>

QVector<LinkedLibrary> LinkedLibraries::all()
{
    return {
        { QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL-3.0-only") },
        // The window and the command start the worker that links Ghostscript; the build asked the
        // library for its version, since its headers do not say it.
        { QStringLiteral("Ghostscript"), QStringLiteral(KOMPRESTO_GHOSTSCRIPT_VERSION),
            QStringLiteral("AGPL-3.0-or-later") },
        // The worker alone links Poppler, the second reader; the version is the one the build found.
        { QStringLiteral("Poppler"), QStringLiteral(KOMPRESTO_POPPLER_VERSION),
            QStringLiteral("GPL-2.0-only OR GPL-3.0-only") },
        { QStringLiteral("qpdf"), QString::fromStdString(QPDF::QPDFVersion()), QStringLiteral("Apache-2.0") },
        { QStringLiteral("zlib"), QString::fromLatin1(zlibVersion()), QStringLiteral("Zlib") },
        { QStringLiteral("libdeflate"), QStringLiteral(LIBDEFLATE_VERSION_STRING), QStringLiteral("MIT") },
        // The picture pass decodes and encodes JPEG through its TurboJPEG interface.
        { QStringLiteral("libjpeg-turbo"),
            QStringLiteral("%1.%2.%3")
                .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000000)
                .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000 % 1000)
                .arg(LIBJPEG_TURBO_VERSION_NUMBER % 1000),
            QStringLiteral("IJG AND BSD-3-Clause AND Zlib") },
        // The picture pass reduces screenshots to a palette with it; its version number reads 21600 for 2.17.0
        // (an upstream quirk), so the version is the text it was built with.
        { QStringLiteral("libimagequant"), QStringLiteral(LIQ_VERSION_STRING), QStringLiteral("GPL-3.0-or-later") },
    };
}

QString LinkedLibraries::namesAndVersions()
{
    QStringList entries;
    for (const LinkedLibrary& library : all()) {
        // A line that wraps keeps each name with its version.
        entries << library.name + QChar(QChar::Nbsp) + library.version;
    }
    return entries.join(QStringLiteral(", "));
}
