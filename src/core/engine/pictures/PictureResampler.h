#pragma once

#include "engine/pictures/Picture.h"

/**
 * Makes pictures smaller the way Ghostscript's average filter does: each new pixel is the mean of the
 * area of old pixels it covers, parts of pixels weighed by the part covered. It neither sharpens nor
 * rings, so JPEG has less detail to spend bytes on, and the result is what the interpreter's ebook
 * preset would show.
 */
class PictureResampler final
{
public:
    /** source averaged down to width x height (each no larger than the source's); source itself when equal. */
    static Picture averagedTo(const Picture& source, int width, int height);
    /** An RGB picture as grey, by the luma weights that JPEG and the interpreter use; grey ones as they are. */
    static Picture toGrey(const Picture& source);
};
