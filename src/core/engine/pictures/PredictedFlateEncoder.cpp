#include "engine/pictures/PredictedFlateEncoder.h"

#include "engine/candidates/PredictedFlateDecoder.h"

#include <array>
#include <cstdlib>
#include <libdeflate.h>

namespace {
    // As the lossless pass compresses: libdeflate's level 9 beats zlib's strongest in a third of its time.
    constexpr int compressionLevel = 9;
    constexpr int rowTypes = 5;

    /** Writes row, as the predictor of type sees it against above, into out. */
    void predictRow(
        int type, const unsigned char* row, const unsigned char* above, size_t length, size_t pixel, unsigned char* out)
    {
        for (size_t index = 0; index < length; ++index) {
            const int left = index >= pixel ? row[index - pixel] : 0;
            const int upperLeft = index >= pixel ? above[index - pixel] : 0;
            int predicted = 0;
            switch (type) {
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = above[index];
                break;
            case 3:
                predicted = (left + above[index]) >> 1;
                break;
            case 4:
                predicted = PredictedFlateDecoder::paeth(left, above[index], upperLeft);
                break;
            default:
                break;
            }
            out[index] = static_cast<unsigned char>(row[index] - predicted);
        }
    }

    /** The sum of the differences' magnitudes, each read as a signed byte. */
    long magnitude(const unsigned char* bytes, size_t length)
    {
        long sum = 0;
        for (size_t index = 0; index < length; ++index) {
            sum += std::abs(static_cast<int>(static_cast<signed char>(bytes[index])));
        }
        return sum;
    }
} // namespace

void PredictedFlateEncoder::CompressorDeleter::operator()(libdeflate_compressor* compressor) const
{
    libdeflate_free_compressor(compressor);
}

PredictedFlateEncoder::PredictedFlateEncoder()
    : m_compressor(libdeflate_alloc_compressor(compressionLevel))
{
}

PredictedFlateEncoder::~PredictedFlateEncoder() = default;

std::string PredictedFlateEncoder::encode(const Picture& picture) const
{
    if (!m_compressor || !picture.isValid()) {
        return {};
    }
    const size_t length = picture.rowBytes();
    const size_t pixel = static_cast<size_t>(picture.components);
    std::string predicted((length + 1) * static_cast<size_t>(picture.height), '\0');
    const std::vector<unsigned char> zeros(length, 0);
    std::array<std::vector<unsigned char>, rowTypes> trials;
    for (auto& trial : trials) {
        trial.resize(length);
    }
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = picture.samples.data() + static_cast<size_t>(y) * length;
        const unsigned char* above = y == 0 ? zeros.data() : row - length;
        int best = 0;
        long bestMagnitude = -1;
        for (int type = 0; type < rowTypes; ++type) {
            predictRow(type, row, above, length, pixel, trials[static_cast<size_t>(type)].data());
            const long sum = magnitude(trials[static_cast<size_t>(type)].data(), length);
            if (bestMagnitude < 0 || sum < bestMagnitude) {
                best = type;
                bestMagnitude = sum;
            }
        }
        char* out = predicted.data() + static_cast<size_t>(y) * (length + 1);
        out[0] = static_cast<char>(best);
        std::copy(trials[static_cast<size_t>(best)].begin(), trials[static_cast<size_t>(best)].end(), out + 1);
    }
    std::string compressed(libdeflate_zlib_compress_bound(m_compressor.get(), predicted.size()), '\0');
    const size_t size = libdeflate_zlib_compress(
        m_compressor.get(), predicted.data(), predicted.size(), compressed.data(), compressed.size());
    compressed.resize(size);
    return compressed;
}

QPDFObjectHandle PredictedFlateEncoder::parametersFor(const Picture& picture)
{
    QPDFObjectHandle parameters = QPDFObjectHandle::newDictionary();
    parameters.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
    parameters.replaceKey("/Colors", QPDFObjectHandle::newInteger(picture.components));
    parameters.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    parameters.replaceKey("/Columns", QPDFObjectHandle::newInteger(picture.width));
    return parameters;
}
