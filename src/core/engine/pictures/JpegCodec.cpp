#include "engine/pictures/JpegCodec.h"

#include <turbojpeg.h>

void JpegCodec::HandleDeleter::operator()(void* handle) const { tjDestroy(handle); }

JpegCodec::JpegCodec()
    : m_decoder(tjInitDecompress())
    , m_encoder(tjInitCompress())
{
}

JpegCodec::~JpegCodec() = default;

bool JpegCodec::decode(const std::string& jpeg, int components, qint64 mostPixels, Picture& picture)
{
    if (!m_decoder || jpeg.empty() || (components != 1 && components != 3)) {
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(m_decoder.get(), data, size, &width, &height, &subsampling, &colourSpace) != 0 || width <= 0
        || height <= 0 || static_cast<qint64>(width) * height > mostPixels) {
        return false;
    }
    const bool grey = colourSpace == TJCS_GRAY;
    const bool colour = colourSpace == TJCS_YCbCr || colourSpace == TJCS_RGB;
    if ((components == 1 && !grey) || (components == 3 && !colour)) {
        return false;
    }
    Picture decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.components = components;
    decoded.samples.resize(decoded.byteCount());
    // A warning (a truncated scan, say) still fills the buffer with guesses: such a picture is left as it is.
    // Progressive data of endless scans would take minutes to decode: libjpeg-turbo stops it at 500.
    if (tjDecompress2(m_decoder.get(), data, size, decoded.samples.data(), width, 0, height,
            components == 1 ? TJPF_GRAY : TJPF_RGB, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)
        != 0) {
        return false;
    }
    picture = std::move(decoded);
    return true;
}

std::string JpegCodec::encode(const Picture& picture, int quality)
{
    if (!m_encoder || !picture.isValid() || (picture.components != 1 && picture.components != 3)) {
        return {};
    }
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(m_encoder.get(), picture.samples.data(), picture.width, 0, picture.height,
        picture.components == 1 ? TJPF_GRAY : TJPF_RGB, &output, &size,
        picture.components == 1 ? TJSAMP_GRAY : TJSAMP_420, quality, TJFLAG_PROGRESSIVE | TJFLAG_ACCURATEDCT);
    std::string jpeg;
    if (result == 0 && output) {
        jpeg.assign(reinterpret_cast<const char*>(output), size);
    }
    tjFree(output);
    return jpeg;
}
