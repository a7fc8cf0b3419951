#include "foundation/FileContent.h"

#include <QFile>

namespace {
    bool isText(const QByteArray& head)
    {
        // Control characters other than white space mean binary data; bytes above 127 may be UTF-8.
        for (const char byte : head) {
            const auto value = static_cast<unsigned char>(byte);
            if (value < 0x20 && value != '\n' && value != '\r' && value != '\t' && value != '\f') {
                return false;
            }
        }
        return true;
    }
} // namespace

FileContent::Kind FileContent::ofHead(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(headLength);
    if (head.isEmpty()) {
        return Kind::Empty;
    }
    if (head.contains("%PDF-")) {
        return Kind::Pdf;
    }
    if (head.startsWith("\xFF\xD8\xFF")) {
        return Kind::JpegImage;
    }
    if (head.startsWith("\x89PNG\r\n\x1A\n")) {
        return Kind::PngImage;
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        return Kind::GifImage;
    }
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4))) {
        return Kind::TiffImage;
    }
    if (head.startsWith("BM") && head.size() >= 14) {
        return Kind::BmpImage;
    }
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        return Kind::WebpImage;
    }
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) {
        return Kind::ZipArchive;
    }
    return isText(head) ? Kind::Text : Kind::Other;
}

FileContent::Kind FileContent::ofFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Kind::Unreadable;
    }
    const QByteArray head = file.read(headLength);
    if (head.isEmpty() && file.error() != QFileDevice::NoError) {
        return Kind::Unreadable;
    }
    return ofHead(head);
}
