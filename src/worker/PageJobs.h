#pragma once

#include <QByteArray>

class PageRequest;

/**
 * The worker's jobs for Poppler alone: drawing one page of a document and of its copy for the
 * before-and-after view, and measuring how alike every page of the two looks.
 */
class PageJobs final
{
public:
    /** The drawings of the requested page and what belongs to them, encoded as DrawnPages. */
    static QByteArray drawPages(const PageRequest& request);

    /**
     * The similarity of every page of the copy to the source's, drawn at the request's resolution,
     * encoded as PageSimilarities; a page that only one document has, or that cannot be drawn, is 0.
     * Empty when either document cannot be opened.
     */
    static QByteArray measureSimilarity(const PageRequest& request);
};
