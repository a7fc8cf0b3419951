#include "worker/PageSimilarity.h"

#include "worker/PageImage.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
    // The usual window and its step: eight pixels square, every four pixels.
    constexpr int window = 8;
    constexpr int step = 4;
    // The stabilising constants of the index for 8-bit values: (0.01 * 255)^2 and (0.03 * 255)^2.
    constexpr double c1 = 6.5025;
    constexpr double c2 = 58.5225;
    // Pages whose drawings differ by more than this in either direction are of different sizes.
    constexpr int roundingPixels = 1;

    // A window whose pixels are all about this bright is blank paper.
    constexpr double paperBrightness = 250.0;

    /**
     * The SSIM of one window of both drawings; nothing when the window is blank paper in both, for the
     * margins of a page would otherwise make any two pages of text look alike.
     */
    std::optional<double> windowSimilarity(
        const uchar* first, const uchar* second, int rowLength, int width, int height)
    {
        int darkest = 255;
        double sumFirst = 0;
        double sumSecond = 0;
        double squaresFirst = 0;
        double squaresSecond = 0;
        double products = 0;
        for (int y = 0; y < height; ++y) {
            const uchar* a = first + static_cast<qint64>(y) * rowLength;
            const uchar* b = second + static_cast<qint64>(y) * rowLength;
            for (int x = 0; x < width; ++x) {
                darkest = std::min<int>(darkest, std::min(a[x], b[x]));
                sumFirst += a[x];
                sumSecond += b[x];
                squaresFirst += double(a[x]) * a[x];
                squaresSecond += double(b[x]) * b[x];
                products += double(a[x]) * b[x];
            }
        }
        if (darkest >= paperBrightness) {
            return std::nullopt;
        }
        const double count = double(width) * height;
        const double meanFirst = sumFirst / count;
        const double meanSecond = sumSecond / count;
        const double varianceFirst = squaresFirst / count - meanFirst * meanFirst;
        const double varianceSecond = squaresSecond / count - meanSecond * meanSecond;
        const double covariance = products / count - meanFirst * meanSecond;
        return ((2 * meanFirst * meanSecond + c1) * (2 * covariance + c2))
            / ((meanFirst * meanFirst + meanSecond * meanSecond + c1) * (varianceFirst + varianceSecond + c2));
    }

    /** The top-left width x height part of a brightness map whose rows are rowLength long. */
    QByteArray cropped(const QByteArray& brightness, int rowLength, int width, int height)
    {
        if (rowLength == width) {
            return brightness.left(width * height);
        }
        QByteArray part;
        part.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            part.append(brightness.constData() + static_cast<qint64>(y) * rowLength, width);
        }
        return part;
    }
} // namespace

double PageSimilarity::of(const PageImage& first, const PageImage& second)
{
    if (first.isNull() || second.isNull()) {
        return first.isNull() && second.isNull() ? 1.0 : 0.0;
    }
    if (std::abs(first.width() - second.width()) > roundingPixels
        || std::abs(first.height() - second.height()) > roundingPixels) {
        return 0.0;
    }
    const int width = std::min(first.width(), second.width());
    const int height = std::min(first.height(), second.height());
    const QByteArray a = cropped(first.brightness(), first.width(), width, height);
    const QByteArray b = cropped(second.brightness(), second.width(), width, height);
    const auto* pixelsA = reinterpret_cast<const uchar*>(a.constData());
    const auto* pixelsB = reinterpret_cast<const uchar*>(b.constData());

    // A page smaller than one window is one window of its own size.
    const int windowWidth = std::min(window, width);
    const int windowHeight = std::min(window, height);
    double total = 0;
    qint64 windows = 0;
    for (int y = 0; y + windowHeight <= height; y += step) {
        for (int x = 0; x + windowWidth <= width; x += step) {
            const qint64 offset = static_cast<qint64>(y) * width + x;
            if (const std::optional<double> similarity
                = windowSimilarity(pixelsA + offset, pixelsB + offset, width, windowWidth, windowHeight)) {
                total += *similarity;
                ++windows;
            }
        }
    }
    return windows == 0 ? 1.0 : std::clamp(total / double(windows), -1.0, 1.0);
}
