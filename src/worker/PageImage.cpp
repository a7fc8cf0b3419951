#include "worker/PageImage.h"

#include <cstring>

PageImage::PageImage(int width, int height, int bytesPerRow, QByteArray pixels)
    : m_width(width)
    , m_height(height)
    , m_bytesPerRow(bytesPerRow)
    , m_pixels(std::move(pixels))
{
    // A buffer that cannot hold the rows it claims is no image at all.
    if (width <= 0 || height <= 0 || bytesPerRow < width * 4
        || m_pixels.size() < static_cast<qint64>(bytesPerRow) * height) {
        *this = PageImage();
    }
}

quint32 PageImage::pixel(int x, int y) const
{
    quint32 value = 0;
    std::memcpy(&value, m_pixels.constData() + static_cast<qint64>(y) * m_bytesPerRow + x * 4, sizeof value);
    return value;
}

bool PageImage::showsInk() const
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if ((pixel(x, y) & 0x00ffffffU) != 0x00ffffffU) {
                return true;
            }
        }
    }
    return false;
}

QByteArray PageImage::brightness() const
{
    QByteArray grey(m_width * m_height, Qt::Uninitialized);
    char* out = grey.data();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const quint32 value = pixel(x, y);
            const quint32 red = (value >> 16) & 0xffU;
            const quint32 green = (value >> 8) & 0xffU;
            const quint32 blue = value & 0xffU;
            // Rec. 601 luma in integers: what the eye sees of the three channels.
            *out++ = static_cast<char>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
        }
    }
    return grey;
}
