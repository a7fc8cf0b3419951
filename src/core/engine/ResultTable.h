#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

/**
 * Every way a document's compression can end other than success, in one table: its code, the key that
 * scripts read in the command's JSON report, the command's words and the window's. The command and the
 * window both read it, so a new result is one row. Keys and texts stay as scripts and users know them.
 */
class ResultTable final
{
    Q_DECLARE_TR_FUNCTIONS(ResultTable)

public:
    /** What stops a document before the engine runs, numbered apart from the engine's own results. */
    enum DocumentProblem : qint32
    {
        NotFound = -101,
        NotPdfName = -102, // named on the command line, but its suffix is not a PDF's
        NotPdf = -103, // holds no PDF header
        Damaged = -104, // qpdf cannot open it, or the right password opens a damaged document
        Locked = -105, // needs an open password and none was given
        PasswordsRejected = -106, // none of the passwords given opens it
        NotRegularFile = -107, // a folder, FIFO, socket or device
        PermissionDenied = -108, // the user may not read it
        Unreadable = -109, // opening or reading it failed otherwise
        NameNotRepresentable = -110, // its name is no valid text in the locale's encoding, so Qt cannot open it
        InputTooLarge = -111, // standard input held more than a document may
        WouldReplaceSource = -112, // an output that would replace a document of the same run
        HardLinked = -113, // in place: the document has other hard links, which replacing it would split off
    };

    /** What a text names besides its own words. */
    enum class Detail
    {
        None,
        TempFolder, // the Temp folder
        Page, // the page it is about, counted from 1
    };

    struct Row
    {
        qint32 code;
        const char* key;
        const char* commandText; // a phrase that follows "failed: "
        const char* windowText; // a sentence for the row's tooltip
        Detail detail;
    };

    /**
     * The row of code; a code without a row of its own can only be the interpreter's, which reads as its
     * failure: its number means nothing to a user and goes only to the log.
     */
    static const Row& rowOf(qint32 code);
    /** The stable, untranslated key ("locked", "interpreter-error"). */
    static QString key(qint32 code);
    /** The command's words in the user's language; page is the one a result about a page names. */
    static QString commandText(qint32 code, qint32 page = 0);
    /** The window's words in the user's language; page is the one a result about a page names. */
    static QString windowText(qint32 code, qint32 page = 0);

private:
    static QString withDetail(const QString& text, const Row& row, qint32 page);
};
