#include "engine/pictures/PictureResampler.h"

#include <algorithm>
#include <cmath>

namespace {
    /** Which source pixels one target pixel covers along an axis, and how much of each. */
    struct Span
    {
        int first = 0;
        std::vector<float> weights; // one per source pixel from first on, summing to one
    };

    std::vector<Span> spansFor(int sourceLength, int targetLength)
    {
        std::vector<Span> spans(static_cast<size_t>(targetLength));
        const double scale = static_cast<double>(sourceLength) / targetLength;
        for (int target = 0; target < targetLength; ++target) {
            const double begin = target * scale;
            const double end = std::min<double>(sourceLength, (target + 1) * scale);
            Span& span = spans[static_cast<size_t>(target)];
            span.first = static_cast<int>(std::floor(begin));
            for (int source = span.first; source < sourceLength && source < end; ++source) {
                const double covered = std::min<double>(source + 1, end) - std::max<double>(source, begin);
                span.weights.push_back(static_cast<float>(covered / scale));
            }
        }
        return spans;
    }

    unsigned char clampToByte(float value)
    {
        return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
    }
} // namespace

Picture PictureResampler::averagedTo(const Picture& source, int width, int height)
{
    if ((width == source.width && height == source.height) || width <= 0 || height <= 0 || width > source.width
        || height > source.height) {
        return source;
    }
    const int components = source.components;
    // Across first, into a buffer of whole source rows and target columns; then down.
    const std::vector<Span> across = spansFor(source.width, width);
    std::vector<float> rows(static_cast<size_t>(width) * components * source.height);
    for (int y = 0; y < source.height; ++y) {
        const unsigned char* in = source.samples.data() + static_cast<size_t>(y) * source.rowBytes();
        float* out = rows.data() + static_cast<size_t>(y) * width * components;
        for (int x = 0; x < width; ++x) {
            const Span& span = across[static_cast<size_t>(x)];
            for (int c = 0; c < components; ++c) {
                float sum = 0;
                for (size_t i = 0; i < span.weights.size(); ++i) {
                    sum += span.weights[i] * in[(static_cast<size_t>(span.first) + i) * components + c];
                }
                out[x * components + c] = sum;
            }
        }
    }
    Picture target;
    target.width = width;
    target.height = height;
    target.components = components;
    target.samples.resize(target.byteCount());
    const std::vector<Span> down = spansFor(source.height, height);
    const size_t rowLength = static_cast<size_t>(width) * components;
    std::vector<float> sums(rowLength);
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (size_t i = 0; i < span.weights.size(); ++i) {
            const float* in = rows.data() + (static_cast<size_t>(span.first) + i) * rowLength;
            for (size_t index = 0; index < rowLength; ++index) {
                sums[index] += span.weights[i] * in[index];
            }
        }
        unsigned char* out = target.samples.data() + static_cast<size_t>(y) * rowLength;
        for (size_t index = 0; index < rowLength; ++index) {
            out[index] = clampToByte(sums[index]);
        }
    }
    return target;
}

Picture PictureResampler::toGrey(const Picture& source)
{
    if (source.components != 3) {
        return source;
    }
    Picture grey;
    grey.width = source.width;
    grey.height = source.height;
    grey.components = 1;
    grey.samples.resize(grey.byteCount());
    const unsigned char* in = source.samples.data();
    for (size_t pixel = 0; pixel < grey.samples.size(); ++pixel, in += 3) {
        // ITU-R BT.601 in fixed point, rounded: what JPEG's own conversion to luma computes.
        grey.samples[pixel] = static_cast<unsigned char>((19595 * in[0] + 38470 * in[1] + 7471 * in[2] + 32768) >> 16);
    }
    return grey;
}
