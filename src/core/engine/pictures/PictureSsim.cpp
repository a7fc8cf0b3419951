#include "engine/pictures/PictureSsim.h"

#include "engine/pictures/PictureResampler.h"

#include <cstdint>

namespace {
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);

    /** The five sums a window needs, kept per column over the window's rows. */
    struct Sums
    {
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t aa = 0;
        std::int64_t bb = 0;
        std::int64_t ab = 0;

        void add(int x, int y, int sign)
        {
            const std::int64_t s = sign;
            a += s * x;
            b += s * y;
            aa += s * x * x;
            bb += s * y * y;
            ab += s * x * y;
        }
        void add(const Sums& other, int sign)
        {
            a += sign * other.a;
            b += sign * other.b;
            aa += sign * other.aa;
            bb += sign * other.bb;
            ab += sign * other.ab;
        }
    };

    double ssimOf(const Sums& sums)
    {
        constexpr double count = PictureSsim::window * PictureSsim::window;
        constexpr double sample = count / (count - 1);
        const double meanA = static_cast<double>(sums.a) / count;
        const double meanB = static_cast<double>(sums.b) / count;
        const double varianceA = (static_cast<double>(sums.aa) / count - meanA * meanA) * sample;
        const double varianceB = (static_cast<double>(sums.bb) / count - meanB * meanB) * sample;
        const double covariance = (static_cast<double>(sums.ab) / count - meanA * meanB) * sample;
        return ((2 * meanA * meanB + c1) * (2 * covariance + c2))
            / ((meanA * meanA + meanB * meanB + c1) * (varianceA + varianceB + c2));
    }
} // namespace

double PictureSsim::of(const Picture& a, const Picture& b)
{
    if (!a.isValid() || !b.isValid() || a.width != b.width || a.height != b.height || a.width < window
        || a.height < window) {
        return -1.0;
    }
    const Picture lumaA = PictureResampler::toGrey(a);
    const Picture lumaB = PictureResampler::toGrey(b);
    const int width = a.width;
    const auto sample = [width](const Picture& picture, int x, int y) {
        return static_cast<int>(picture.samples[static_cast<size_t>(y) * width + x]);
    };
    // Column sums over the window's rows slide down, and a window's sum slides across them: every
    // sample is added and taken away once, whatever the window.
    std::vector<Sums> columns(static_cast<size_t>(width));
    double total = 0.0;
    std::int64_t windows = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < width; ++x) {
            columns[static_cast<size_t>(x)].add(sample(lumaA, x, y), sample(lumaB, x, y), 1);
            if (y >= window) {
                columns[static_cast<size_t>(x)].add(sample(lumaA, x, y - window), sample(lumaB, x, y - window), -1);
            }
        }
        if (y < window - 1) {
            continue;
        }
        Sums sums;
        for (int x = 0; x < width; ++x) {
            sums.add(columns[static_cast<size_t>(x)], 1);
            if (x >= window) {
                sums.add(columns[static_cast<size_t>(x - window)], -1);
            }
            if (x >= window - 1) {
                total += ssimOf(sums);
                ++windows;
            }
        }
    }
    return total / static_cast<double>(windows);
}
