#include "engine/pictures/PicturePolicy.h"

#include "engine/CompressSetting.h"

#include <QtGlobal>
#include <array>

namespace {
    // The SSIM each level's JPEG encodes of photos keep (mean luma SSIM over 7 x 7 windows, both pictures
    // at half their resolution). At 0.965 a 300-dpi photo at Medium renders as close to its source as
    // Ghostscript's ebook preset renders it (page SSIM 0.948 against 0.947), in 62 % of its bytes: Medium
    // looks at least as good as that preset. The grey levels keep less, the best levels more.
    constexpr std::array<double, 10> ssimFloors = { 0.90, 0.915, 0.93, 0.95, 0.965, 0.97, 0.975, 0.98, 0.985, 0.99 };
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
