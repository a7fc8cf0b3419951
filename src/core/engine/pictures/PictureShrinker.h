#pragma once

#include "engine/pictures/JpegCodec.h"
#include "engine/pictures/PicturePlacements.h"
#include "engine/pictures/PicturePolicy.h"
#include "engine/pictures/PredictedFlateEncoder.h"

#include <QtGlobal>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

struct Picture;

/**
 * Recompresses one picture of a document in place: decodes it within bounds, resamples it to the
 * policy's resolution where it is drawn larger than needed, and encodes it again as JPEG (photos, at
 * the lowest quality that keeps the policy's SSIM) or as predicted Flate (flat graphics, without loss),
 * keeping whichever of the new and the old data is smaller. The picture's dictionary keeps every other
 * entry (its tags, its layer, its interpolation), and a soft mask of the same size is resampled with
 * it. Kinds of picture that cannot be re-encoded faithfully are left exactly as they are.
 */
class PictureShrinker final
{
public:
    enum class Outcome
    {
        Replaced, // new data, smaller than the old, is in place
        Kept, // nothing smaller came out: the old data stays
        LeftAlone, // a kind of picture the pass does not touch
        Undecodable, // the data is damaged, larger than allowed or of a codec the pass cannot decode
    };

    /** What a picture shows, as far as its encoding goes. */
    enum class Kind
    {
        Photo, // JPEG at the policy's SSIM
        Graphics, // a screenshot or a rendered drawing: its own pixels, as a palette, JPEG or Flate at a high SSIM
        FewColours, // lossless only
    };

    /** What decoding may cost: pictures above either bound are left alone, never decoded. */
    struct Limits
    {
        qint64 mostPixels = 64LL * 1024 * 1024;
        qint64 mostDecodedBytes = 192LL * 1024 * 1024;
    };

    PictureShrinker(const PicturePolicy& policy, const Limits& limits);

    /**
     * Shrinks picture, an image stream drawn as placement says. Unless sizeTrusted, it keeps its
     * resolution whatever the placement says.
     */
    Outcome shrink(QPDFObjectHandle picture, const PicturePlacements::Placement& placement, bool sizeTrusted);

    /** Why picture's kind is one the pass leaves alone; empty when it may be shrunk. */
    static std::string reasonToLeaveAlone(QPDFObjectHandle picture);
    /** The samples a pixel of picture has, 1 or 3, in the colour spaces the pass takes; 0 for any other. */
    static int componentsOf(QPDFObjectHandle colourSpace);

private:
    /** picture's samples decoded within the limits; false when it cannot be. */
    bool decode(QPDFObjectHandle picture, int components, bool isJpeg, Picture& decoded);
    /** The size picture should have where it is drawn largest. */
    void targetSize(const Picture& decoded, const PicturePlacements::Placement& placement, bool sizeTrusted, int& width,
        int& height) const;
    /** New data for a picture, and how it decodes. */
    struct Encoding
    {
        std::string data;
        QPDFObjectHandle filter;
        QPDFObjectHandle parameters;
        std::vector<unsigned char> palette; // the colours of a palette picture; empty for any other
    };
    /** The smallest encoding of picture that keeps its look; false when none came out. */
    bool encode(const Picture& picture, Kind kind, bool wasJpeg, Encoding& encoding);
    /** Resamples picture's soft mask to width x height when it had the picture's old size; else leaves it. */
    void followWithMask(QPDFObjectHandle picture, int oldWidth, int oldHeight, int width, int height);

    PicturePolicy m_policy;
    Limits m_limits;
    JpegCodec m_jpeg;
    PredictedFlateEncoder m_flate;
};
