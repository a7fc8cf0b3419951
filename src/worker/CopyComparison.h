#pragma once

#include <QSizeF>
#include <QString>

/**
 * Compares a copy with its source page by page, with two readers: the interpreter, which made the copy,
 * and Poppler, which reads a document the way most viewers do. A page that shows something to either
 * reader in the source must show something to that reader in the copy, and every page of the copy must
 * be the size readers give the source's page. The interpreter draws a page it cannot read blank, the
 * source's as well as the copy's; only the second reader then sees what the copy lost.
 */
class CopyComparison final
{
public:
    struct Finding
    {
        enum class Kind
        {
            None, // the copy shows everything the source shows, at the sizes readers give it
            PageEmptied, // page shows something in the source and nothing in the copy
            PageResized, // page has another size in the copy than readers give the source's
        };
        Kind kind = Kind::None;
        int page = 0; // counted from 1
        bool seenBySecondReaderOnly = false; // the interpreter draws the source's page blank too
        QSizeF sourceSize; // in points, for PageResized
        QSizeF copySize;
    };

    /** The first page the copy lost or changed; Kind::None when it kept them all. */
    static Finding compare(const QString& source, const QString& sourcePasswordArgument, const QString& copy,
        const QString& copyPasswordArgument);

    /** What a finding says, one line for the log. */
    static QString describe(const Finding& finding);
    /**
     * The finding for the engine, which names the page in its reason: "emptied <page>", "unreadable
     * <page>" (emptied, seen by the second reader only) or "resized <page>"; empty for none.
     */
    static QByteArray findingLine(const Finding& finding);
};
