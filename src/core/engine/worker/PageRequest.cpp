#include "engine/worker/PageRequest.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>

namespace {
    // "PAGE", then the layout's version, bumped whenever the layout changes.
    constexpr quint32 mark = 0x50414745;
    constexpr quint32 layoutVersion = 1;
    constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_15;
} // namespace

QByteArray PageRequest::encode() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << mark << layoutVersion << quint8(job) << sourcePath << copyPath << sourcePasswordArgument
           << copyPasswordArgument << qint32(page) << dotsPerInch;
    return bytes;
}

bool PageRequest::decode(const QByteArray& bytes, PageRequest& request)
{
    if (bytes.size() > maximumBytes) {
        return false;
    }
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    quint32 readMark = 0;
    quint32 version = 0;
    quint8 job = 0;
    qint32 page = 0;
    PageRequest decoded;
    stream >> readMark >> version;
    if (stream.status() != QDataStream::Ok || readMark != mark || version != layoutVersion) {
        return false;
    }
    stream >> job >> decoded.sourcePath >> decoded.copyPath >> decoded.sourcePasswordArgument
        >> decoded.copyPasswordArgument >> page >> decoded.dotsPerInch;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || job > quint8(Job::MeasureSimilarity) || page < 0
        || !std::isfinite(decoded.dotsPerInch) || decoded.dotsPerInch <= 0 || decoded.dotsPerInch > maximumDotsPerInch
        || decoded.sourcePath.isEmpty() || decoded.copyPath.isEmpty()) {
        return false;
    }
    decoded.job = static_cast<Job>(job);
    decoded.page = page;
    request = decoded;
    return true;
}

bool PageRequest::operator==(const PageRequest& other) const
{
    return job == other.job && sourcePath == other.sourcePath && copyPath == other.copyPath
        && sourcePasswordArgument == other.sourcePasswordArgument && copyPasswordArgument == other.copyPasswordArgument
        && page == other.page && dotsPerInch == other.dotsPerInch;
}
