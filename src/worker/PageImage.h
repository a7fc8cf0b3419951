#pragma once

#include <QByteArray>

/**
 * One page as a reader drew it: 32-bit pixels (0xAARRGGBB in the machine's byte order, the layout of
 * QImage::Format_ARGB32_Premultiplied), rows bytesPerRow apart. Empty when the page could not be drawn.
 */
class PageImage final
{
public:
    PageImage() = default;
    PageImage(int width, int height, int bytesPerRow, QByteArray pixels);

    bool isNull() const { return m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int bytesPerRow() const { return m_bytesPerRow; }
    const QByteArray& pixels() const { return m_pixels; }

    /** Whether any pixel differs from white paper. */
    bool showsInk() const;
    /** The brightness of every pixel, 0 black to 255 white, row after row without padding. */
    QByteArray brightness() const;

private:
    quint32 pixel(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    int m_bytesPerRow = 0;
    QByteArray m_pixels;
};
