#include "engine/pictures/PicturePolicy.h"

#include "engine/CompressSetting.h"

#include <QtGlobal>
#include <array>

namespace {
    // The SSIM each level's JPEG encodes of photos keep (mean luma SSIM over 7 x 7 windows, both pictures
    // at half their resolution). Ghostscript's ebook preset leaves a smooth photo at 0.945 measured so, and
    // a fixed quality of 75 (another optimiser's default) leaves a grainy camera photo at 0.97: Medium keeps
    // a little more than the first, the best levels more than the second, the grey levels less.
    constexpr std::array<double, 10> ssimFloors = { 0.90, 0.915, 0.93, 0.945, 0.955, 0.965, 0.972, 0.98, 0.985, 0.99 };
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
