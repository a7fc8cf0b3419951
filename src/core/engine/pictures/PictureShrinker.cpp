#include "engine/pictures/PictureShrinker.h"

#include "engine/pictures/JpegQualitySearch.h"
#include "engine/pictures/PaletteQuantiser.h"
#include "engine/pictures/Picture.h"
#include "engine/pictures/PictureResampler.h"
#include "engine/pictures/PictureSsim.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <qpdf/Pipeline.hh>
#include <unordered_set>
#include <vector>

namespace {
    /** How a picture's data is stored, as far as decoding it goes. */
    enum class Coding
    {
        Plain, // filters qpdf undoes itself (Flate, LZW, run length, ASCII), or none
        Jpeg, // one DCT filter alone
        Other, // anything else: JPEG 2000, JBIG2, CCITT, a JPEG inside another filter, an unknown name
    };

    // Below this many pixels re-encoding rarely wins (qpdf's own image optimiser draws the line there too).
    constexpr long long fewestPixels = 128LL * 128;
    // More colours than this, and a picture is a photo or a gradient rather than flat graphics.
    constexpr size_t mostFlatColours = 256;
    // Lossless data this many times smaller than the samples is drawn, not photographed: a photo's grain
    // keeps Flate at a half or a third of its samples, a screenshot's flat areas take it far lower.
    constexpr qint64 graphicsCompression = 8;
    // The SSIM that JPEG must keep on such graphics, whatever the level: lower, their text and lines blur.
    constexpr double graphicsSsimFloor = 0.97;

    bool isPlainFilter(QPDFObjectHandle name)
    {
        if (!name.isName()) {
            return false;
        }
        static const std::unordered_set<std::string> plain = { "/FlateDecode", "/Fl", "/LZWDecode", "/LZW",
            "/RunLengthDecode", "/RL", "/ASCII85Decode", "/A85", "/ASCIIHexDecode", "/AHx" };
        return plain.count(name.getName()) > 0;
    }

    bool isJpegFilter(QPDFObjectHandle name)
    {
        return name.isNameAndEquals("/DCTDecode") || name.isNameAndEquals("/DCT");
    }

    Coding codingOf(QPDFObjectHandle dictionary)
    {
        QPDFObjectHandle filter = dictionary.getKey("/Filter");
        std::vector<QPDFObjectHandle> filters;
        if (filter.isArray()) {
            filters = filter.getArrayAsVector();
        } else if (!filter.isNull()) {
            filters.push_back(filter);
        }
        if (filters.size() == 1 && isJpegFilter(filters.front())) {
            // What a colour transform in the parameters asks for, TurboJPEG does not: left alone.
            QPDFObjectHandle parameters = dictionary.getKey("/DecodeParms");
            if (parameters.isArray() && parameters.getArrayNItems() == 1) {
                parameters = parameters.getArrayItem(0);
            }
            return parameters.isDictionary() && parameters.hasKey("/ColorTransform") ? Coding::Other : Coding::Jpeg;
        }
        for (const QPDFObjectHandle& name : filters) {
            if (!isPlainFilter(name)) {
                return Coding::Other;
            }
        }
        return Coding::Plain;
    }

    long long integerOf(QPDFObjectHandle dictionary, const char* key)
    {
        QPDFObjectHandle value = dictionary.getKey(key);
        return value.isInteger() ? value.getIntValue() : -1;
    }

    /** Thrown when a picture's data outgrows what it may decode to. */
    struct TooLarge final : std::exception
    {
        const char* what() const noexcept override { return "the picture is too large to decode"; }
    };

    /** Holds decoded data up to a limit; beyond it, throws and so ends the decoding. */
    class BoundedSink final : public Pipeline
    {
    public:
        explicit BoundedSink(size_t limit)
            : Pipeline("bounded picture", nullptr)
            , m_limit(limit)
        {
            m_data.reserve(limit);
        }
        void write(const unsigned char* data, size_t length) override
        {
            if (m_data.size() + length > m_limit) {
                throw TooLarge();
            }
            m_data.insert(m_data.end(), data, data + length);
        }
        void finish() override { }
        std::vector<unsigned char>& data() { return m_data; }

    private:
        std::vector<unsigned char> m_data;
        size_t m_limit;
    };

    bool hasFewColours(const Picture& picture)
    {
        std::unordered_set<unsigned> colours;
        const unsigned char* sample = picture.samples.data();
        const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
        for (size_t pixel = 0; pixel < pixels; ++pixel, sample += picture.components) {
            unsigned colour = sample[0];
            if (picture.components == 3) {
                colour = (colour << 16) | (unsigned { sample[1] } << 8) | sample[2];
            }
            colours.insert(colour);
            if (colours.size() > mostFlatColours) {
                return false;
            }
        }
        return true;
    }

    /**
     * What a picture that was not a JPEG holds: few colours (charts, diagrams), which keep every pixel; a
     * screenshot or a rendered drawing, whose lossless data came out far smaller than its samples, and
     * whose text and edges JPEG blurs at a photo's quality; or a photo.
     */
    PictureShrinker::Kind kindOf(const Picture& picture, qint64 stored)
    {
        if (hasFewColours(picture)) {
            return PictureShrinker::Kind::FewColours;
        }
        const bool compressesFar = stored * graphicsCompression < static_cast<qint64>(picture.byteCount());
        return compressesFar ? PictureShrinker::Kind::Graphics : PictureShrinker::Kind::Photo;
    }

    /** A palette over base, the picture's own colour space, whose colours palette lists as RGB triplets. */
    QPDFObjectHandle indexedOver(const QPDFObjectHandle& base, const std::vector<unsigned char>& palette)
    {
        const std::string lookup(palette.begin(), palette.end());
        return QPDFObjectHandle::newArray({ QPDFObjectHandle::newName("/Indexed"), base,
            QPDFObjectHandle::newInteger(static_cast<long long>(palette.size() / 3) - 1),
            QPDFObjectHandle::newString(lookup) });
    }

    qint64 storedLength(QPDFObjectHandle stream)
    {
        const long long length = integerOf(stream.getDict(), "/Length");
        return length >= 0 ? length : static_cast<qint64>(stream.getRawStreamData()->getSize());
    }

    bool isDeviceRgb(QPDFObjectHandle colourSpace) { return colourSpace.isNameAndEquals("/DeviceRGB"); }
} // namespace

PictureShrinker::PictureShrinker(const PicturePolicy& policy, const Limits& limits)
    : m_policy(policy)
    , m_limits(limits)
{
}

int PictureShrinker::componentsOf(QPDFObjectHandle colourSpace)
{
    if (colourSpace.isNameAndEquals("/DeviceGray")) {
        return 1;
    }
    if (colourSpace.isNameAndEquals("/DeviceRGB")) {
        return 3;
    }
    // An ICC profile's colours are kept as they are: the samples keep their order and the space stays.
    if (colourSpace.isArray() && colourSpace.getArrayNItems() == 2
        && colourSpace.getArrayItem(0).isNameAndEquals("/ICCBased") && colourSpace.getArrayItem(1).isStream()) {
        const long long count = integerOf(colourSpace.getArrayItem(1).getDict(), "/N");
        return count == 1 || count == 3 ? static_cast<int>(count) : 0;
    }
    return 0;
}

std::string PictureShrinker::reasonToLeaveAlone(QPDFObjectHandle picture)
{
    QPDFObjectHandle dictionary = picture.getDict();
    if (dictionary.getKey("/ImageMask").isBool() && dictionary.getKey("/ImageMask").getBoolValue()) {
        return "a stencil mask";
    }
    if (integerOf(dictionary, "/BitsPerComponent") != 8) {
        return "not 8 bits a sample";
    }
    if (dictionary.hasKey("/Decode")) {
        return "a decode array";
    }
    if (dictionary.getKey("/Mask").isArray()) {
        return "a colour-key mask, which lossy coding would break";
    }
    if (dictionary.hasKey("/Alternates") || dictionary.hasKey("/SMaskInData") || dictionary.hasKey("/OPI")) {
        return "alternates, a mask in its data or a print proxy";
    }
    QPDFObjectHandle softMask = dictionary.getKey("/SMask");
    if (softMask.isStream() && softMask.getDict().hasKey("/Matte")) {
        return "colours premultiplied by its soft mask";
    }
    if (componentsOf(dictionary.getKey("/ColorSpace")) == 0) {
        return "a colour space the pass does not take";
    }
    if (integerOf(dictionary, "/Width") <= 0 || integerOf(dictionary, "/Height") <= 0) {
        return "no size";
    }
    if (codingOf(dictionary) == Coding::Other) {
        return "a codec the pass does not decode";
    }
    return {};
}

PictureShrinker::Outcome PictureShrinker::shrink(
    QPDFObjectHandle picture, const PicturePlacements::Placement& placement, bool sizeTrusted)
{
    if (!picture.isStream() || !reasonToLeaveAlone(picture).empty()) {
        return Outcome::LeftAlone;
    }
    QPDFObjectHandle dictionary = picture.getDict();
    const long long width = integerOf(dictionary, "/Width");
    const long long height = integerOf(dictionary, "/Height");
    QPDFObjectHandle colourSpace = dictionary.getKey("/ColorSpace");
    const int components = componentsOf(colourSpace);
    if (width * height > m_limits.mostPixels || width * height * components > m_limits.mostDecodedBytes) {
        return Outcome::Undecodable;
    }
    const bool isJpeg = codingOf(dictionary) == Coding::Jpeg;
    const bool turnsGrey = m_policy.grey && isDeviceRgb(colourSpace);
    Picture original;
    original.width = static_cast<int>(width);
    original.height = static_cast<int>(height);
    original.components = components;
    int newWidth = original.width;
    int newHeight = original.height;
    targetSize(original, placement, sizeTrusted, newWidth, newHeight);
    const bool keepsSize = newWidth == original.width && newHeight == original.height;
    if (keepsSize && !turnsGrey && (width * height < fewestPixels || (isJpeg && !m_policy.reencodesJpeg))) {
        return Outcome::Kept;
    }
    if (!decode(picture, components, isJpeg, original)) {
        return Outcome::Undecodable;
    }
    const qint64 stored = storedLength(picture);
    const Kind kind = isJpeg ? Kind::Photo : kindOf(original, stored);
    // Resampled, a screenshot's text blurs more than its encoding at the floor would blur it: it keeps its pixels.
    if (kind == Kind::Graphics) {
        newWidth = original.width;
        newHeight = original.height;
    }
    const bool resamples = newWidth != original.width || newHeight != original.height;
    Picture shrunk = PictureResampler::averagedTo(original, newWidth, newHeight);
    if (turnsGrey) {
        shrunk = PictureResampler::toGrey(shrunk);
    }
    Encoding encoding;
    if (!encode(shrunk, kind, isJpeg, encoding) || static_cast<qint64>(encoding.data.size()) >= stored) {
        return Outcome::Kept;
    }
    picture.replaceStreamData(encoding.data, encoding.filter, encoding.parameters);
    dictionary.replaceKey("/Width", QPDFObjectHandle::newInteger(shrunk.width));
    dictionary.replaceKey("/Height", QPDFObjectHandle::newInteger(shrunk.height));
    dictionary.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    if (turnsGrey) {
        dictionary.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    }
    if (!encoding.palette.empty()) {
        dictionary.replaceKey("/ColorSpace", indexedOver(dictionary.getKey("/ColorSpace"), encoding.palette));
    }
    if (resamples) {
        followWithMask(picture, original.width, original.height, shrunk.width, shrunk.height);
    }
    return Outcome::Replaced;
}

bool PictureShrinker::decode(QPDFObjectHandle picture, int components, bool isJpeg, Picture& decoded)
{
    const size_t expected = decoded.rowBytes() * static_cast<size_t>(decoded.height);
    try {
        if (isJpeg) {
            const std::shared_ptr<Buffer> stored = picture.getRawStreamData();
            const std::string jpeg(reinterpret_cast<const char*>(stored->getBuffer()), stored->getSize());
            Picture fromJpeg;
            // The JPEG's own size must be the picture's: another would be drawn stretched by whoever reads it.
            if (!m_jpeg.decode(jpeg, components, m_limits.mostPixels, fromJpeg) || fromJpeg.width != decoded.width
                || fromJpeg.height != decoded.height) {
                return false;
            }
            decoded = std::move(fromJpeg);
            return true;
        }
        // Data beyond the picture's last row is never drawn; a picture whose data stops short is damaged.
        BoundedSink sink(static_cast<size_t>(std::min<qint64>(m_limits.mostDecodedBytes, expected + 65536)));
        if (!picture.pipeStreamData(&sink, 0, qpdf_dl_specialized, true) || sink.data().size() < expected) {
            return false;
        }
        sink.data().resize(expected);
        decoded.samples = std::move(sink.data());
        return decoded.isValid();
    } catch (const std::exception&) {
        return false;
    }
}

void PictureShrinker::targetSize(const Picture& decoded, const PicturePlacements::Placement& placement,
    bool sizeTrusted, int& width, int& height) const
{
    width = decoded.width;
    height = decoded.height;
    if (!sizeTrusted || !placement.drawn || !placement.measurable) {
        return;
    }
    // Each edge on its own: a picture stretched one way needs its pixels that way only.
    const auto fit = [this](int pixels, double inches) {
        if (inches <= 0.0) {
            return pixels;
        }
        if (pixels / inches <= m_policy.resolution * m_policy.threshold) {
            return pixels;
        }
        const double wanted = std::ceil(m_policy.resolution * inches);
        return static_cast<int>(std::max(1.0, std::min<double>(pixels, wanted)));
    };
    width = fit(decoded.width, placement.widthInches);
    height = fit(decoded.height, placement.heightInches);
}

bool PictureShrinker::encode(const Picture& picture, Kind kind, bool wasJpeg, Encoding& encoding)
{
    const double floor = kind == Kind::Graphics ? std::max(m_policy.ssimFloor, graphicsSsimFloor) : m_policy.ssimFloor;
    std::vector<Encoding> candidates;
    if (kind != Kind::FewColours) {
        const auto measure
            = kind == Kind::Graphics ? JpegQualitySearch::Measure::EveryPixel : JpegQualitySearch::Measure::AsSeen;
        std::string jpeg = JpegQualitySearch::search(m_jpeg, picture, floor, measure).jpeg;
        if (!jpeg.empty()) {
            candidates.push_back(
                { std::move(jpeg), QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull(), {} });
        }
    }
    // A JPEG stays a JPEG: its losses are made already, and Flate would only store them at length.
    if (wasJpeg && !candidates.empty()) {
        encoding = std::move(candidates.front());
        return true;
    }
    PaletteQuantiser::Result quantised;
    if (kind == Kind::Graphics && PaletteQuantiser::quantise(picture, quantised)
        && PictureSsim::of(picture, quantised.expanded) >= floor) {
        std::string data = m_flate.encode(quantised.indices);
        if (!data.empty()) {
            candidates.push_back({ std::move(data), QPDFObjectHandle::newName("/FlateDecode"),
                PredictedFlateEncoder::parametersFor(quantised.indices), std::move(quantised.palette) });
        }
    }
    std::string flate = m_flate.encode(picture);
    if (!flate.empty()) {
        candidates.push_back({ std::move(flate), QPDFObjectHandle::newName("/FlateDecode"),
            PredictedFlateEncoder::parametersFor(picture), {} });
    }
    if (candidates.empty()) {
        return false;
    }
    auto smallest = std::min_element(candidates.begin(), candidates.end(),
        [](const Encoding& a, const Encoding& b) { return a.data.size() < b.data.size(); });
    encoding = std::move(*smallest);
    return true;
}

void PictureShrinker::followWithMask(QPDFObjectHandle picture, int oldWidth, int oldHeight, int width, int height)
{
    QPDFObjectHandle mask = picture.getDict().getKey("/SMask");
    if (!mask.isStream()) {
        return;
    }
    QPDFObjectHandle dictionary = mask.getDict();
    if (!reasonToLeaveAlone(mask).empty() || componentsOf(dictionary.getKey("/ColorSpace")) != 1
        || codingOf(dictionary) != Coding::Plain || integerOf(dictionary, "/Width") != oldWidth
        || integerOf(dictionary, "/Height") != oldHeight) {
        return;
    }
    Picture decoded;
    decoded.width = oldWidth;
    decoded.height = oldHeight;
    decoded.components = 1;
    if (!decode(mask, 1, false, decoded)) {
        return;
    }
    // Masks stay lossless: JPEG's ringing would show as halos around whatever they cut out.
    const Picture shrunk = PictureResampler::averagedTo(decoded, width, height);
    const std::string data = m_flate.encode(shrunk);
    if (data.empty() || static_cast<qint64>(data.size()) >= storedLength(mask)) {
        return;
    }
    mask.replaceStreamData(
        data, QPDFObjectHandle::newName("/FlateDecode"), PredictedFlateEncoder::parametersFor(shrunk));
    dictionary.replaceKey("/Width", QPDFObjectHandle::newInteger(shrunk.width));
    dictionary.replaceKey("/Height", QPDFObjectHandle::newInteger(shrunk.height));
}
