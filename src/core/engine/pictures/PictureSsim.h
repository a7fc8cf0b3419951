#pragma once

#include "engine/pictures/Picture.h"

/**
 * How alike two pictures of one size look: the mean structural similarity (SSIM) of their luma, over
 * every 7 x 7 window, with sample covariances and the usual constants for 8-bit data. 1.0 is identical;
 * the levels' floors are set in this very measure.
 */
class PictureSsim final
{
public:
    /** The mean SSIM of a and b; -1 when their sizes differ or either is empty or smaller than a window. */
    static double of(const Picture& a, const Picture& b);

    static constexpr int window = 7;
};
