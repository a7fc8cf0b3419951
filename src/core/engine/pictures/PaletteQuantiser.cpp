#include "engine/pictures/PaletteQuantiser.h"

#include <libimagequant.h>
#include <memory>

namespace {
    struct AttributesDeleter
    {
        void operator()(liq_attr* attributes) const { liq_attr_destroy(attributes); }
    };
    struct ImageDeleter
    {
        void operator()(liq_image* image) const { liq_image_destroy(image); }
    };
    struct ResultDeleter
    {
        void operator()(liq_result* result) const { liq_result_destroy(result); }
    };
} // namespace

bool PaletteQuantiser::quantise(const Picture& picture, Result& result)
{
    if (!picture.isValid() || picture.components != 3) {
        return false;
    }
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    std::vector<unsigned char> rgba(pixels * 4);
    for (size_t pixel = 0; pixel < pixels; ++pixel) {
        rgba[pixel * 4] = picture.samples[pixel * 3];
        rgba[pixel * 4 + 1] = picture.samples[pixel * 3 + 1];
        rgba[pixel * 4 + 2] = picture.samples[pixel * 3 + 2];
        rgba[pixel * 4 + 3] = 255;
    }
    const std::unique_ptr<liq_attr, AttributesDeleter> attributes(liq_attr_create());
    if (!attributes) {
        return false;
    }
    const std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba(attributes.get(), rgba.data(), picture.width, picture.height, 0));
    liq_result* quantised = nullptr;
    if (!image || liq_image_quantize(image.get(), attributes.get(), &quantised) != LIQ_OK) {
        return false;
    }
    const std::unique_ptr<liq_result, ResultDeleter> owned(quantised);
    Picture indices;
    indices.width = picture.width;
    indices.height = picture.height;
    indices.components = 1;
    indices.samples.resize(indices.byteCount());
    if (liq_write_remapped_image(owned.get(), image.get(), indices.samples.data(), indices.samples.size()) != LIQ_OK) {
        return false;
    }
    const liq_palette* palette = liq_get_palette(owned.get());
    if (!palette || palette->count == 0 || palette->count > 256) {
        return false;
    }
    result.palette.clear();
    for (unsigned int index = 0; index < palette->count; ++index) {
        result.palette.push_back(palette->entries[index].r);
        result.palette.push_back(palette->entries[index].g);
        result.palette.push_back(palette->entries[index].b);
    }
    result.expanded = picture;
    for (size_t pixel = 0; pixel < pixels; ++pixel) {
        const size_t entry = static_cast<size_t>(indices.samples[pixel]) * 3;
        for (size_t component = 0; component < 3; ++component) {
            result.expanded.samples[pixel * 3 + component] = result.palette[entry + component];
        }
    }
    result.indices = std::move(indices);
    return true;
}
