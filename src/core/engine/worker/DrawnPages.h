#pragma once

#include <QByteArray>
#include <QSizeF>

/**
 * What the worker sends back when it draws one page of a document and of its compressed copy for the
 * before-and-after view: both drawings, the sizes readers give the two pages, how many pages each
 * document has, and how alike the drawings are. Encoded by the worker, decoded by the window, and
 * checked there against every bound, since a worker that went wrong may send anything.
 */
class DrawnPages final
{
public:
    /** One page drawn: 32-bit pixels (the layout of QImage::Format_ARGB32_Premultiplied), rows bytesPerRow apart. */
    struct Drawing
    {
        int width = 0;
        int height = 0;
        int bytesPerRow = 0;
        QByteArray pixels;

        bool isNull() const { return width <= 0 || height <= 0; }
        bool operator==(const Drawing& other) const;
    };

    /** The similarity of drawings that could not be compared. */
    static constexpr double notMeasured = -2;
    /** No drawing has more pixels than this. */
    static constexpr qint64 maximumPixels = 40'000'000;

    int page = 0; // counted from 0
    int sourcePageCount = 0;
    int copyPageCount = 0;
    QSizeF sourceSize; // in points, as readers show the page; empty when the source has no such page
    QSizeF copySize;
    double similarity = notMeasured; // the drawings' SSIM, from -1 to 1
    Drawing before; // the source's page; null when it could not be drawn
    Drawing after; // the copy's

    /** Whether the similarity was measured. */
    bool hasSimilarity() const { return similarity >= -1.0; }

    QByteArray encode() const;
    /** False when bytes are not one whole answer within the bounds above. */
    static bool decode(const QByteArray& bytes, DrawnPages& pages);

    bool operator==(const DrawnPages& other) const;
};
