#pragma once

#include <QString>

/**
 * Finds a page of the interpreter's rewrite that draws nothing at all. The interpreter writes such a page
 * where it could draw nothing of the source's page: a page it could not read, or a page that is blank. Only
 * a second reader can tell the two apart, so such a page calls for the comparison with the source. Read with
 * qpdf, in this process: the rewrite is the interpreter's own output, and only short content is parsed.
 */
class BlankPages final
{
public:
    /** The first page (counted from 1) of the unprotected rewrite at path that draws nothing; 0 when none does. */
    static int firstIn(const QString& path);
};
