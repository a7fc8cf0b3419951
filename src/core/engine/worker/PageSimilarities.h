#pragma once

#include <QByteArray>
#include <QList>

/**
 * How alike each page of a compressed copy looks to its source's, as the worker measures it (SSIM, -1
 * to 1, 1 for pages that look the same): one line "page <number> <similarity>" per page, in order.
 */
class PageSimilarities final
{
public:
    /** No document is measured beyond this many pages, so an answer is never larger than this allows. */
    static constexpr int maximumPages = 100000;

    static QByteArray encode(const QList<double>& similarities);
    /** False when bytes are not the lines of encode(), pages 1, 2, 3... within the bounds above. */
    static bool decode(const QByteArray& bytes, QList<double>& similarities);
    /** The lowest similarity, or 1 for a document of no pages. */
    static double lowest(const QList<double>& similarities);
};
