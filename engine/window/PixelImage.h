#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine
{

/// One pixel: red, green, blue and alpha, 0..255.
struct Rgba8
{
    /// Red.
    uint8_t r = 0;
    /// Green.
    uint8_t g = 0;
    /// Blue.
    uint8_t b = 0;
    /// Alpha.
    uint8_t a = 0;

    /// Whether every channel but alpha lies within tolerance of the other's.
    bool Near(const Rgba8& other, int tolerance) const;
};

/// A picture of the screen: width x height pixels of four bytes, rows from the top down (as PNG files
/// store them). Screen coordinates of the engine run from the bottom-left corner; AtScreen takes those.
struct PixelImage
{
    /// Width in pixels.
    int width = 0;
    /// Height in pixels.
    int height = 0;
    /// width x height x 4 bytes, row by row from the top.
    std::vector<uint8_t> rgba;

    /// Whether it holds no pixels.
    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x from the left and row y from the top (clamped to the picture).
    Rgba8 At(int x, int y) const;
    /// The pixel at engine screen point (x, y): pixels from the bottom-left corner (clamped).
    Rgba8 AtScreen(float x, float y) const;
};

/// Writes the picture as a PNG file; false with a message naming the file when it cannot.
bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string& error);
/// Reads a PNG file into a picture (any PNG colour type becomes four bytes a pixel); false with a message.
bool ReadPng(const std::filesystem::path& path, PixelImage& image, std::string& error);

} // namespace engine
