#pragma once

#include "engine/pictures/Picture.h"

#include <QtGlobal>
#include <memory>
#include <string>

/**
 * JPEG through libjpeg-turbo's TurboJPEG interface. Decoding reads the header first and refuses a
 * picture larger than the caller allows, or one whose colours are not plain grey or RGB (CMYK and YCCK
 * JPEGs are stored inverted by some producers, and what PDF then does with them is too easily got wrong),
 * before a single sample is decoded. Encoding writes progressive JPEG with optimised Huffman tables and
 * colour at half resolution each way, which photos never miss.
 */
class JpegCodec final
{
public:
    JpegCodec();
    ~JpegCodec();
    JpegCodec(const JpegCodec&) = delete;
    JpegCodec& operator=(const JpegCodec&) = delete;

    /**
     * jpeg decoded into picture, with components (1 or 3) samples a pixel; false, picture untouched, when it
     * is damaged, not of that many components, or of more than mostPixels pixels.
     */
    bool decode(const std::string& jpeg, int components, qint64 mostPixels, Picture& picture);
    /** picture encoded at quality (1..100); empty when the encoder failed. */
    std::string encode(const Picture& picture, int quality);

private:
    struct HandleDeleter
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, HandleDeleter> m_decoder;
    std::unique_ptr<void, HandleDeleter> m_encoder;
};
