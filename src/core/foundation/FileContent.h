#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

/**
 * What a file holds, told by its first bytes: a PDF, or which common kind of file it is instead, so
 * that a photo or an archive named like a document is refused as what it is, not as a damaged PDF.
 */
class FileContent final
{
    Q_GADGET

public:
    enum class Kind
    {
        Pdf, // a PDF header in the first kilobyte, where readers look for it
        Empty,
        JpegImage,
        PngImage,
        GifImage,
        TiffImage,
        BmpImage,
        WebpImage,
        ZipArchive, // office documents and many other formats are ZIP archives too
        Text,
        Other,
        Unreadable, // the file could not be opened or read
    };
    Q_ENUM(Kind)

    /** How many bytes from the start are looked at. */
    static constexpr int headLength = 1024;

    /** The kind of a file that begins with bytes (at most headLength of them are looked at). */
    static Kind ofHead(const QByteArray& bytes);
    /** Reads the first headLength bytes of the regular file at path; never call it on a FIFO or a device. */
    static Kind ofFile(const QString& path);
};
