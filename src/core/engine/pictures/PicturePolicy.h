#pragma once

/** What the picture pass does to pictures at one level: their resolution, their look, their colour. */
struct PicturePolicy
{
    int resolution = 150; // pixels per inch of colour and grey pictures, where they are drawn largest
    double threshold = 1.0; // how far above the resolution a picture must be before it is resampled
    double ssimFloor = 0.965; // the SSIM a photo's JPEG encode keeps against the picture (JpegQualitySearch's measure)
    bool grey = false; // device RGB pictures turn grey, as the rewrite turns the whole page
    bool reencodesJpeg = true; // a JPEG that keeps its size and colour is encoded again; else it keeps its bytes

    /** The policy of an effective level (1..10), from the level table. */
    static PicturePolicy forLevel(int effectiveLevel);
};
