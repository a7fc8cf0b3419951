#pragma once

class PageImage;

/**
 * How alike two drawings of the same page look: the structural similarity index (SSIM) of their
 * brightness, averaged over the small windows that show something in either drawing (blank paper in
 * both tells nothing), 1 for identical pages and near 0 for unrelated ones.
 */
class PageSimilarity final
{
public:
    /**
     * The mean SSIM of the two pages drawn at the same resolution. Drawings that differ by a pixel in
     * width or height (rounding) are compared over their common part; pages of different sizes are not
     * alike at all (0). Two empty drawings, or two blank pages, are the same (1).
     */
    static double of(const PageImage& first, const PageImage& second);
};
