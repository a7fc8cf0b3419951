#pragma once

#include <cstddef>
#include <vector>

/** A decoded picture: rows of 8-bit samples, top row first, components interleaved, no padding. */
struct Picture
{
    int width = 0;
    int height = 0;
    int components = 0; // 1 for grey, 3 for RGB
    std::vector<unsigned char> samples;

    size_t rowBytes() const { return static_cast<size_t>(width) * static_cast<size_t>(components); }
    size_t byteCount() const { return rowBytes() * static_cast<size_t>(height); }
    bool isValid() const { return width > 0 && height > 0 && components > 0 && samples.size() == byteCount(); }
};
