#pragma once

#include "engine/pictures/Picture.h"

#include <string>

class JpegCodec;

/**
 * Finds the lowest JPEG quality at which a picture still looks like itself: the lowest whose SSIM
 * against the picture stays at or above a floor. Photos are measured as a page shows them, both at
 * half their resolution: at full resolution a camera's sensor grain, which no reader sees on a page,
 * drives SSIM down so far that only the highest qualities pass; halved, a smooth photo measures as
 * before. Drawings are measured at full resolution, where their text and lines are. The search is bounded: a handful of
 * encodes of the picture's centre (a quarter of a large picture predicts the whole within a few thousandths, a margin
 * covers the rest), then one encode of the whole picture to confirm, and a step or two up when it falls
 * short.
 */
class JpegQualitySearch final
{
public:
    struct Result
    {
        std::string jpeg; // empty when no quality reached the floor
        int quality = 0;
        double ssim = -1.0; // of the whole picture's encode
        int encodes = 0; // how many encodes the search took, the confirming ones included
    };

    /** The qualities tried, lowest first. */
    static constexpr int qualities[] = { 20, 30, 40, 50, 60, 65, 70, 75, 80, 85, 90, 95 };
    /** A picture of more pixels than this is searched on its centre. */
    static constexpr long long wholeSearchPixels = 512LL * 512;
    /** What the centre's SSIM must clear above the floor, for the centre may look better than the whole. */
    static constexpr double centreMargin = 0.008;
    /** How many steps up the whole picture may take after the centre's choice fell short. */
    static constexpr int confirmingSteps = 2;

    /** How the encodes are compared with the picture. */
    enum class Measure
    {
        AsSeen, // both at half their resolution
        EveryPixel,
    };

    static Result search(JpegCodec& codec, const Picture& picture, double floor, Measure measure = Measure::AsSeen);
    /** The SSIM of an encode, decoded, against picture, measured as measure says; -1 when sizes differ. */
    static double ssimOf(const Picture& picture, const Picture& decoded, Measure measure);
};
