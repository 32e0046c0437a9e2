/*
 * Reads single pixels out of a four-byte picture and moves whole pictures to and from PNG files
 * through libpng's simplified API. Storage runs from the top row down, and AtScreen converts from
 * bottom-up screen points before handing over to At, which does the actual lookup. Both file
 * functions report failure by returning false with a message that contains the path.
 */
#include "engine/window/PixelImage.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine
{

// The channels are compared one by one and the limit is inclusive: (10, 10, 10) is near (12, 12,
// 12) at tolerance 2, though all three differ.
bool Rgba8::Near(const Rgba8& other, int tolerance) const
{
    return std::abs(int(r) - int(other.r)) <= tolerance && std::abs(int(g) - int(other.g)) <= tolerance &&
           std::abs(int(b) - int(other.b)) <= tolerance;
}

Rgba8 PixelImage::At(int x, int y) const
{
    // This must come before the clamps, whose upper bound would be -1 for an empty picture. The
    // caller gets a pixel of zeros, alpha included.
    if (Empty()) return {};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Widened to size_t before multiplying, so a large picture can't overflow int. In a picture 4
    // wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Rgba8 PixelImage::AtScreen(float x, float y) const
{
    // A screen point names the pixel whose square holds it; rows count from the bottom.
    const float column = std::isfinite(x) ? std::floor(x) : 0.0f;
    const float row = std::isfinite(y) ? std::floor(y) : 0.0f;
    // Clamped while still a float, since converting a float outside int's range is undefined. In a
    // picture 100 high, y = 0.5 is row 0 from the bottom and so row 99 from the top.
    const float clampedColumn = std::clamp(column, 0.0f, float(std::max(width - 1, 0)));
    const float clampedRow = std::clamp(row, 0.0f, float(std::max(height - 1, 0)));
    return At(static_cast<int>(clampedColumn), height - 1 - static_cast<int>(clampedRow));
}

bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string& error)
{
    // libpng is given only a pointer and reads width * height * 4 bytes from it, so the buffer's
    // size has to match exactly.
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    {
        error = "cannot write " + path.string() + ": the picture is empty";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr))
    {
        error = "cannot write " + path.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, PixelImage& image, std::string& error)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
    {
        error = "cannot read " + path.string() + ": " + png.message;
        return false;
    }
    // Set between the two read calls: it makes libpng convert whatever the file holds to RGBA, and
    // PNG_IMAGE_SIZE below depends on it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
    {
        error = "cannot read " + path.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    // The caller's picture is touched only now, so a failed read leaves it as it was.
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return true;
}

} // namespace engine
