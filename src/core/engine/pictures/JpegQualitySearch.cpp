#include "engine/pictures/JpegQualitySearch.h"

#include "engine/pictures/JpegCodec.h"
#include "engine/pictures/PictureResampler.h"
#include "engine/pictures/PictureSsim.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
    constexpr int qualityCount = static_cast<int>(std::size(JpegQualitySearch::qualities));

    /** The middle quarter of picture: half its width and half its height, around its centre. */
    Picture centreOf(const Picture& picture)
    {
        Picture centre;
        centre.width = std::max(1, picture.width / 2);
        centre.height = std::max(1, picture.height / 2);
        centre.components = picture.components;
        centre.samples.resize(centre.byteCount());
        const int left = (picture.width - centre.width) / 2;
        const int top = (picture.height - centre.height) / 2;
        for (int y = 0; y < centre.height; ++y) {
            const unsigned char* from = picture.samples.data() + static_cast<size_t>(top + y) * picture.rowBytes()
                + static_cast<size_t>(left) * picture.components;
            std::memcpy(centre.samples.data() + static_cast<size_t>(y) * centre.rowBytes(), from, centre.rowBytes());
        }
        return centre;
    }

    /** The SSIM of picture against its own encode at quality; -1 when the encode or its decode failed. */
    double ssimAt(
        JpegCodec& codec, const Picture& picture, int quality, JpegQualitySearch::Measure measure, std::string& jpeg)
    {
        jpeg = codec.encode(picture, quality);
        Picture decoded;
        const qint64 pixels = static_cast<qint64>(picture.width) * picture.height;
        if (jpeg.empty() || !codec.decode(jpeg, picture.components, pixels, decoded)) {
            return -1.0;
        }
        return JpegQualitySearch::ssimOf(picture, decoded, measure);
    }

    /** The index of the lowest quality whose SSIM on picture reaches floor, by bisection; qualityCount when none. */
    int lowestPassing(
        JpegCodec& codec, const Picture& picture, double floor, JpegQualitySearch::Measure measure, int& encodes)
    {
        int low = 0;
        int high = qualityCount; // the answer lies in [low, high]; high means none passes
        std::string jpeg;
        while (low < high) {
            const int middle = (low + high) / 2;
            ++encodes;
            if (ssimAt(codec, picture, JpegQualitySearch::qualities[middle], measure, jpeg) >= floor) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }
} // namespace

double JpegQualitySearch::ssimOf(const Picture& picture, const Picture& decoded, Measure measure)
{
    const bool halves = measure == Measure::AsSeen && picture.width >= 2 * PictureSsim::window
        && picture.height >= 2 * PictureSsim::window;
    if (!halves) {
        return PictureSsim::of(picture, decoded);
    }
    const int width = picture.width / 2;
    const int height = picture.height / 2;
    return PictureSsim::of(
        PictureResampler::averagedTo(picture, width, height), PictureResampler::averagedTo(decoded, width, height));
}

JpegQualitySearch::Result JpegQualitySearch::search(
    JpegCodec& codec, const Picture& picture, double floor, Measure measure)
{
    Result result;
    if (!picture.isValid()) {
        return result;
    }
    const bool onCentre = static_cast<long long>(picture.width) * picture.height > wholeSearchPixels;
    int index = onCentre ? lowestPassing(codec, centreOf(picture), floor + centreMargin, measure, result.encodes)
                         : lowestPassing(codec, picture, floor, measure, result.encodes);
    if (index >= qualityCount) {
        index = qualityCount - 1;
    }
    // Searched on the whole picture, the choice stands; searched on its centre, the whole confirms it.
    const int lastIndex = std::min(qualityCount - 1, index + (onCentre ? confirmingSteps : 0));
    for (; index <= lastIndex; ++index) {
        std::string jpeg;
        ++result.encodes;
        const double ssim = ssimAt(codec, picture, qualities[index], measure, jpeg);
        if (ssim >= floor) {
            result.jpeg = std::move(jpeg);
            result.quality = qualities[index];
            result.ssim = ssim;
            return result;
        }
    }
    return result;
}
