#include "engine/pictures/PicturePolicy.h"

#include "engine/CompressSetting.h"

#include <QtGlobal>

PicturePolicy PicturePolicy::forLevel(int effectiveLevel)
{
    const int level = qBound(CompressSetting::minimumLevel, effectiveLevel, CompressSetting::maximumLevel);
    PicturePolicy policy;
    policy.resolution = CompressSetting::colorImageResolution(level);
    policy.threshold = CompressSetting::downsampleThreshold(level);
    policy.ssimFloor = CompressSetting::pictureSsimFloor(level);
    policy.grey = CompressSetting::colorConversionStrategy(level) == QStringLiteral("Gray");
    policy.reencodesJpeg = CompressSetting::reencodesJpegImages(level);
    return policy;
}
