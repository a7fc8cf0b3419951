#pragma once

#include "engine/pictures/Picture.h"

#include <vector>

/**
 * Reduces an RGB picture to a palette of at most 256 colours with libimagequant (pngquant's library):
 * screenshots and rendered drawings hold few colours but for their smoothed edges, and a palette stores
 * them at a third of their RGB bytes or less, where JPEG would blur their text.
 */
class PaletteQuantiser final
{
public:
    struct Result
    {
        Picture indices; // one sample a pixel: the index of its colour
        std::vector<unsigned char> palette; // RGB triplets, one per colour
        Picture expanded; // the picture as the palette draws it, to be measured against the original
    };

    /** picture (RGB) reduced into result; false when it is not RGB or libimagequant failed. */
    static bool quantise(const Picture& picture, Result& result);
};
