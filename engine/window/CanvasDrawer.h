#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Canvas;
class GameObject;
class Image;
class Text;
class TextCache;
class World;

/// What one drawn frame of the interface took.
struct CanvasDrawStats
{
    /// Images drawn.
    int images = 0;
    /// Texts drawn.
    int texts = 0;
    /// Draw calls made.
    int drawCalls = 0;
};

/// Draws a world's overlay canvases over the world, lowest sorting order first, each tree in drawing order
/// (parents before children, earlier siblings first). Images are rectangles in their colour (sprites are
/// names without pictures, so the rectangle stands for them), filled images show their fill; texts are
/// drawn with the system font at the canvas scale, wrapped at their rectangle's width and placed by their
/// alignment. Colours carry the canvas groups' alpha; masks (a scroll view's viewport) clip what lies below
/// them to their rectangle. World-space canvases are not drawn. Every buffer is kept between frames.
class CanvasDrawer
{
public:
    CanvasDrawer() = default;
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    /// Builds the shader and buffers; false with the reason.
    bool Init(std::string& error);
    /// Draws the interface over a frame of width x height pixels.
    void Draw(World& world, int width, int height, TextCache& texts);
    /// What the last Draw took.
    const CanvasDrawStats& Stats() const { return stats; }

private:
    struct Vertex
    {
        float x, y, u, v, r, g, b, a;
    };
    struct Clip
    {
        int x = 0, y = 0, width = 0, height = 0;
        bool on = false;
    };
    struct Batch
    {
        unsigned texture = 0;
        Clip clip;
        int first = 0;
        int count = 0;
    };

    void DrawNode(GameObject& object, const Canvas& sortRoot, const Clip& clip, TextCache& texts);
    void DrawImage(const Image& image, const Clip& clip);
    void DrawText(const Text& text, const Clip& clip, TextCache& texts);
    void AddTriangle(unsigned texture, const Clip& clip, const Vertex& a, const Vertex& b, const Vertex& c);
    void Flush(int width, int height);

    unsigned program = 0;
    int screenLocation = -1;
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    size_t bufferCapacity = 0;
    unsigned whiteTexture = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Vector2> polygon;
    int64_t frame = 0;
    CanvasDrawStats stats;
};

} // namespace engine
