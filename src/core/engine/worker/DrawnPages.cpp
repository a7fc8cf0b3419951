#include "engine/worker/DrawnPages.h"

#include <QDataStream>
#include <QIODevice>

namespace {
    // Bumped whenever the layout changes, so that a worker of another build is not misread.
    constexpr quint32 layoutVersion = 1;
    constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_15;

    void write(QDataStream& stream, const DrawnPages::Drawing& drawing)
    {
        stream << qint32(drawing.width) << qint32(drawing.height) << qint32(drawing.bytesPerRow) << drawing.pixels;
    }

    /** Reads a drawing and checks that its pixels are there, in the numbers it claims. */
    bool read(QDataStream& stream, DrawnPages::Drawing& drawing)
    {
        qint32 width = 0;
        qint32 height = 0;
        qint32 bytesPerRow = 0;
        stream >> width >> height >> bytesPerRow >> drawing.pixels;
        if (stream.status() != QDataStream::Ok) {
            return false;
        }
        drawing.width = width;
        drawing.height = height;
        drawing.bytesPerRow = bytesPerRow;
        if (width == 0 && height == 0) {
            return drawing.pixels.isEmpty();
        }
        return width > 0 && height > 0 && qint64(width) * height <= DrawnPages::maximumPixels
            && bytesPerRow >= width * 4 && drawing.pixels.size() == qint64(bytesPerRow) * height;
    }
} // namespace

bool DrawnPages::Drawing::operator==(const Drawing& other) const
{
    return width == other.width && height == other.height && bytesPerRow == other.bytesPerRow && pixels == other.pixels;
}

QByteArray DrawnPages::encode() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << layoutVersion << qint32(page) << qint32(sourcePageCount) << qint32(copyPageCount) << sourceSize
           << copySize << similarity;
    write(stream, before);
    write(stream, after);
    return bytes;
}

bool DrawnPages::decode(const QByteArray& bytes, DrawnPages& pages)
{
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    quint32 version = 0;
    qint32 page = 0;
    qint32 sourcePageCount = 0;
    qint32 copyPageCount = 0;
    DrawnPages decoded;
    stream >> version >> page >> sourcePageCount >> copyPageCount >> decoded.sourceSize >> decoded.copySize
        >> decoded.similarity;
    if (stream.status() != QDataStream::Ok || version != layoutVersion || page < 0 || sourcePageCount < 0
        || copyPageCount < 0 || !read(stream, decoded.before) || !read(stream, decoded.after) || !stream.atEnd()) {
        return false;
    }
    decoded.page = page;
    decoded.sourcePageCount = sourcePageCount;
    decoded.copyPageCount = copyPageCount;
    pages = decoded;
    return true;
}

bool DrawnPages::operator==(const DrawnPages& other) const
{
    return page == other.page && sourcePageCount == other.sourcePageCount && copyPageCount == other.copyPageCount
        && sourceSize == other.sourceSize && copySize == other.copySize && similarity == other.similarity
        && before == other.before && after == other.after;
}
