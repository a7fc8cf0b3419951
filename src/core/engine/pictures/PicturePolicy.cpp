#include "engine/pictures/PicturePolicy.h"

#include "engine/CompressSetting.h"

#include <QtGlobal>
#include <array>

namespace {
    // The SSIM each level's JPEG encodes keep (mean luma SSIM over 7 x 7 windows). Ghostscript's ebook
    // preset leaves a camera photo at 0.937; Medium keeps a little more than that, the best levels
    // far more, the grey levels less.
    constexpr std::array<double, 10> ssimFloors = { 0.90, 0.91, 0.92, 0.935, 0.945, 0.955, 0.965, 0.975, 0.98, 0.985 };
} // namespace

PicturePolicy PicturePolicy::forLevel(int effectiveLevel)
{
    const int level = qBound(CompressSetting::minimumLevel, effectiveLevel, CompressSetting::maximumLevel);
    PicturePolicy policy;
    policy.resolution = CompressSetting::colorImageResolution(level);
    policy.threshold = CompressSetting::downsampleThreshold(level);
    policy.ssimFloor = ssimFloors[static_cast<size_t>(level - 1)];
    policy.grey = CompressSetting::colorConversionStrategy(level) == QStringLiteral("Gray");
    return policy;
}
