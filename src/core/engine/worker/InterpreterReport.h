#pragma once

#include <QByteArray>

/** Reads what the interpreter printed during a run: its page lines and its summary of problems. */
class InterpreterReport final
{
public:
    /** N for an interpreter line "Page N", 0 for any other line. */
    static int pageNumberOf(const QByteArray& line);
    /** Whether the interpreter reported errors or warnings, which it does for content it repaired or dropped. */
    static bool reportsProblems(const QByteArray& report);
    /**
     * What the interpreter said when its rewrite misses content although the run "succeeded": pages it could
     * not draw, or a file it could not open at all, for which it still writes one empty page. Empty when it said
     * none of that.
     */
    static QByteArray incompleteRewriteNotice(const QByteArray& report);
    /**
     * The page (counted from 1) the interpreter stopped at because it has no size: a width or height of 0 in
     * its page size, as in "Additional information: [/PageSize [0 0]]". 0 when it said no such thing.
     */
    static int pageWithoutSize(const QByteArray& report);
    /** The report without its page lines and empty lines: the banner, the notes and the problems. */
    static QByteArray withoutPageLines(const QByteArray& report);
};
