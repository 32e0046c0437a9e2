/*
 * Turns the canvas trees of a world into one list of coloured, textured triangles and draws that
 * list over the current frame. Draw walks each sort root through DrawNode, which hands images and
 * texts to DrawImage and DrawText and narrows the clip for the children; both end in AddTriangle,
 * which groups neighbouring triangles into batches. No drawing command goes out during the walk:
 * Flush uploads the vertices once and issues the batches in the order they were added, which is
 * what puts later objects on top. Init must have succeeded, and its OpenGL context must be
 * current, before Draw is called.
 */
#include "engine/window/CanvasDrawer.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/window/GlShader.h"
#include "engine/window/TextCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

namespace
{

// Positions arrive in pixels counted from the bottom-left corner and are mapped to clip space: on
// a 540 pixel wide frame x = 0 becomes -1, 270 becomes 0 and 540 becomes 1.
const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main()
{
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// Images and texts fainter than this are skipped before any triangle is built or any text texture
// is asked for.
constexpr float MIN_ALPHA = 0.002f;
constexpr int RADIAL_STEPS = 64; // fan segments of a full circle

// Where a ray from a point inside the unit square leaves it.
Vector2 SquareExit(const Vector2& from, float angle)
{
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // The ray runs until the nearest side it is heading for, so the smallest t wins. From (0.5,
    // 0.5) at angle 0, t is 0.5 and the exit is (1, 0.5).
    float t = 1e9f;
    // The thresholds avoid dividing by almost nothing on a ray parallel to a side. A unit
    // direction has at least one large component, so t is still set by another side.
    if (dx > 1e-6f) t = std::min(t, (1.0f - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -from.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -from.y / dy);
    return {from.x + dx * t, from.y + dy * t};
}

} // namespace

// The context that Init used must still be current here. A drawer that never built anything makes
// no OpenGL call, because each name is still 0.
CanvasDrawer::~CanvasDrawer()
{
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
    if (program) glDeleteProgram(program);
}

bool CanvasDrawer::Init(std::string& error)
{
    program = CompileGlProgram(VERTEX_SHADER, FRAGMENT_SHADER, error);
    if (!program) return false;
    screenLocation = glGetUniformLocation(program, "uScreen");
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    // The three attributes mirror the field order of Vertex: position at byte 0, texture
    // coordinates at 8, colour at 16, 32 bytes in all. The vertex array records the buffer bound
    // at this moment, so the buffer is bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // A single white texel lets plain images share the text shader: white times the vertex colour
    // is the vertex colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    // Without this the default minifying filter would expect mipmaps, and the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return true;
}

void CanvasDrawer::AddTriangle(unsigned texture, const Clip& clip, const Vertex& a, const Vertex& b, const Vertex& c)
{
    // Two switched-off clips are equal whatever their numbers hold; switched-on ones must match in
    // all four.
    const bool sameClip = !batches.empty() && batches.back().clip.on == clip.on &&
                          (!clip.on || (batches.back().clip.x == clip.x && batches.back().clip.y == clip.y &&
                                        batches.back().clip.width == clip.width &&
                                        batches.back().clip.height == clip.height));
    // Only the last batch can be extended, since joining an earlier one would change what covers
    // what. Image, image, text, image therefore gives three batches, not two.
    if (batches.empty() || batches.back().texture != texture || !sameClip)
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0});
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    batches.back().count += 3;
}

void CanvasDrawer::DrawImage(const Image& image, const Clip& clip)
{
    const RectTransform* rect = image.GetRectTransform();
    if (!rect) return;
    const Color color = image.EffectiveColor();
    if (color.a < MIN_ALPHA) return;
    const auto corners = rect->WorldCorners(); // bottom-left, top-left, top-right, bottom-right
    const Vector2 origin(corners[0].x, corners[0].y);
    const Vector2 across(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    const Vector2 up(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    // Maps the unit square onto the rectangle along its two edges, so rotated rectangles work too.
    // With origin (100, 50), across (200, 0) and up (0, 40), the point (0.5, 1) lands on (200,
    // 90).
    auto at = [&](const Vector2& unit) -> Vertex
    {
        return {origin.x + across.x * unit.x + up.x * unit.y, origin.y + across.y * unit.x + up.y * unit.y,
                0.5f, 0.5f, color.r, color.g, color.b, color.a};
    };
    auto quad = [&](float u0, float v0, float u1, float v1)
    {
        const Vertex a = at({u0, v0}), b = at({u1, v0}), c = at({u1, v1}), d = at({u0, v1});
        AddTriangle(whiteTexture, clip, a, b, c);
        AddTriangle(whiteTexture, clip, a, c, d);
    };
    ++stats.images;
    const float fill = image.FillAmount();
    // A full fill takes the plain rectangle whatever its method, so the fan below only handles
    // amounts strictly between 0 and 1.
    if (image.Type() != ImageType::Filled || fill >= 1.0f)
    {
        quad(0.0f, 0.0f, 1.0f, 1.0f);
        return;
    }
    if (fill <= 0.0f) return;
    const int origin01 = image.FillOrigin();
    switch (image.GetFillMethod())
    {
    case FillMethod::Horizontal:
        // Origin 1 fills from the right: an amount of 0.25 covers 0.75 to 1 of the width. Other
        // origins fill from the left.
        if (origin01 == 1)
            quad(1.0f - fill, 0.0f, 1.0f, 1.0f);
        else
            quad(0.0f, 0.0f, fill, 1.0f);
        return;
    case FillMethod::Vertical:
        if (origin01 == 1)
            quad(0.0f, 1.0f - fill, 1.0f, 1.0f);
        else
            quad(0.0f, 0.0f, 1.0f, fill);
        return;
    default:
        break;
    }
    // Radial fills: a fan about the centre, an edge's middle or a corner, from the origin side onward.
    constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again to keep the table index within 0 to 3: -1 becomes 3, 5 becomes 1.
    const int side = ((origin01 % 4) + 4) % 4;
    Vector2 centre(0.5f, 0.5f);
    float start = 0.0f;
    float sweep = 360.0f;
    if (image.GetFillMethod() == FillMethod::Radial90)
    {
        static constexpr Vector2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float INSIDE[] = {45.0f, -45.0f, -135.0f, 135.0f};
        centre = CORNERS[side];
        sweep = 90.0f;
        // INSIDE points from the corner into the square, and the sweep starts half a quarter to
        // one side of it. At corner 0, clockwise runs from 90 down to 0 degrees and the other way
        // from 0 up to 90.
        start = INSIDE[side] + (image.FillClockwise() ? 45.0f : -45.0f);
    }
    else if (image.GetFillMethod() == FillMethod::Radial180)
    {
        static constexpr Vector2 EDGES[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float INSIDE[] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = EDGES[side];
        sweep = 180.0f;
        // The same idea over a half turn: from the middle of the bottom edge, clockwise runs from
        // 180 down to 0 degrees.
        start = INSIDE[side] + (image.FillClockwise() ? 90.0f : -90.0f);
    }
    else
    {
        static constexpr float STARTS[] = {-90.0f, 0.0f, 90.0f, 180.0f};
        // A full turn starts at the bottom, right, top or left. Side 2 clockwise with a fill of
        // 0.25 sweeps from 90 to 0 degrees, the upper right quarter.
        start = STARTS[side];
    }
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    // The segments shrink with the angle covered: a half-filled circle takes 32, a quarter-filled
    // Radial90 takes 4, and tiny fills still get 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(RADIAL_STEPS * sweep / 360.0f * fill)));
    const Vertex middle = at(centre);
    Vertex previous = at(SquareExit(centre, start * DEG));
    for (int i = 1; i <= steps; ++i)
    {
        const float angle = (start + direction * sweep * fill * static_cast<float>(i) / steps) * DEG;
        const Vertex next = at(SquareExit(centre, angle));
        AddTriangle(whiteTexture, clip, middle, previous, next);
        previous = next;
    }
}

void CanvasDrawer::DrawText(const Text& text, const Clip& clip, TextCache& texts)
{
    const RectTransform* rect = text.GetRectTransform();
    if (!rect || text.GetText().empty()) return;
    const Color color = text.EffectiveColor();
    if (color.a < MIN_ALPHA) return;
    const auto corners = rect->WorldCorners();
    // Text is laid out in the upright box around the four corners, so a rotated rectangle does not
    // rotate its glyphs.
    const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Canvas units to pixels: the rectangle's drawn height over its own.
    const Vector2 size = rect->Size();
    // The left edge is measured along its length, so rotation does not disturb the scale. An edge
    // of 90 pixels on a height of 45 units gives 2, and a font size of 14 becomes 28 pixels.
    const float edge = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    const float scale = size.y > 1e-4f ? edge / size.y : 1.0f;
    const float pixelSize = static_cast<float>(text.FontSize()) * scale;
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(pixelSize >= 1.0f)) return;
    const float column = TextAnchorColumn(text.Alignment());
    const float row = TextAnchorRow(text.Alignment());
    const int wrap = std::max(1, static_cast<int>(std::floor(right - left)));
    const bool bold = text.Style() == FontStyle::Bold || text.Style() == FontStyle::BoldAndItalic;
    // The text is requested at its final pixel size and later drawn at the texture's own width and
    // height, so it is not stretched. The column goes along as 0, 1 or 2.
    const TextTexture* texture = texts.Get(text.GetText(), static_cast<int>(std::lround(pixelSize)), bold, wrap,
                                           static_cast<int>(column * 2.0f + 0.5f), frame);
    if (!texture) return;
    // Placed by the alignment, on whole pixels so the glyphs stay sharp.
    const float w = static_cast<float>(texture->width);
    const float h = static_cast<float>(texture->height);
    // The free space is shared out by the column: between 100 and 300, a centred texture 80 wide
    // starts at 100 + 120 * 0.5 = 160. The row does the same downward from the top.
    const float x0 = std::round(left + (right - left - w) * column);
    const float y1 = std::round(top - (top - bottom - h) * row);
    const float x1 = x0 + w;
    const float y0 = y1 - h;
    // The bottom vertices take v = 1 and the top ones v = 0, because the first row of the texture
    // is the top of the text.
    const Vertex a{x0, y0, 0.0f, 1.0f, color.r, color.g, color.b, color.a};
    const Vertex b{x1, y0, 1.0f, 1.0f, color.r, color.g, color.b, color.a};
    const Vertex c{x1, y1, 1.0f, 0.0f, color.r, color.g, color.b, color.a};
    const Vertex d{x0, y1, 0.0f, 0.0f, color.r, color.g, color.b, color.a};
    AddTriangle(texture->texture, clip, a, b, c);
    AddTriangle(texture->texture, clip, a, c, d);
    ++stats.texts;
}

// Draws the object's own image and text first, then recurses, so children cover their parent. An
// inactive object returns before its children and hides the whole branch, while a disabled Image
// or Text hides only itself.
void CanvasDrawer::DrawNode(GameObject& object, const Canvas& sortRoot, const Clip& clip, TextCache& texts)
{
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>())
    {
        // A switched-off canvas hides its tree; a nested canvas with its own order is drawn in its turn.
        if (!canvas->IsActiveAndEnabled()) return;
        // The comparison with sortRoot lets a sorting canvas through when the walk starts at it;
        // without it such a canvas would never be drawn.
        if (canvas != &sortRoot && canvas->IsSortRoot()) return;
    }
    const Mask* mask = object.GetComponent<Mask>();
    // A disabled mask counts as absent: it neither clips the children nor hides the object's own
    // graphic.
    if (mask && !mask->IsActiveAndEnabled()) mask = nullptr;
    const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    if (rectMask && !rectMask->IsActiveAndEnabled()) rectMask = nullptr;

    if (!mask || mask->ShowMaskGraphic())
    {
        if (const Image* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled())
            DrawImage(*image, clip);
        if (const Text* text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled())
            DrawText(*text, clip, texts);
    }

    // The object's own graphics were drawn with the incoming clip; the narrowed one applies from
    // its children down.
    Clip inner = clip;
    if (mask || rectMask)
        if (const RectTransform* rect = object.GetComponent<RectTransform>())
        {
            const auto corners = rect->WorldCorners();
            const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            // Clamped before the conversion because casting a float outside the range of int is
            // undefined. Rounding goes outward, so 10.4 to 20.2 becomes 10 to 21 and partly
            // covered pixels are kept.
            int x0 = static_cast<int>(std::floor(Mathf::Clamp(left, -1e6f, 1e6f)));
            int y0 = static_cast<int>(std::floor(Mathf::Clamp(bottom, -1e6f, 1e6f)));
            int x1 = static_cast<int>(std::ceil(Mathf::Clamp(right, -1e6f, 1e6f)));
            int y1 = static_cast<int>(std::ceil(Mathf::Clamp(top, -1e6f, 1e6f)));
            if (clip.on)
            {
                // Nested masks intersect: a clip from 10 to 110 and a mask from 50 to 200 leave 50
                // to 110, a width of 60. Ranges that do not meet get width 0 below, as glScissor
                // rejects negative sizes.
                x0 = std::max(x0, clip.x);
                y0 = std::max(y0, clip.y);
                x1 = std::min(x1, clip.x + clip.width);
                y1 = std::min(y1, clip.y + clip.height);
            }
            inner = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
        }
    if (inner.on && (inner.width == 0 || inner.height == 0)) return; // everything below is clipped away

    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (Transform* child = transform.GetChild(i)) DrawNode(child->GetGameObject(), sortRoot, inner, texts);
}

void CanvasDrawer::Flush(int width, int height)
{
    if (vertices.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const size_t bytes = vertices.size() * sizeof(Vertex);
    // Grows to twice the need and never shrinks, so a slowly growing interface seldom changes the
    // size.
    if (bytes > bufferCapacity) bufferCapacity = bytes * 2;
    // Passing no data gives the buffer fresh storage, so the upload need not wait for draws still
    // reading last frame's vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glUseProgram(program);
    glUniform2f(screenLocation, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches)
    {
        if (batch.clip.on)
        {
            glEnable(GL_SCISSOR_TEST);
            // Scissor rectangles count from the bottom-left corner, as the vertex positions do, so
            // the clip needs no flipping.
            glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
        }
        else
            glDisable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats.drawCalls;
    }
    // Left on, the last clip would also limit later drawing and clearing of the frame.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void CanvasDrawer::Draw(World& world, int width, int height, TextCache& texts)
{
    stats = {};
    ++frame;
    vertices.clear();
    batches.clear();
    if (CanvasSystem* system = CanvasSystem::Find(world))
    {
        const std::vector<Canvas*>& topFirst = system->CanvasesTopFirst();
        // The list is topmost first, so it is walked backwards to paint the lowest canvas first.
        // Testing before the decrement keeps the unsigned index from wrapping, also on an empty
        // list.
        for (size_t i = topFirst.size(); i-- > 0;)
            DrawNode(topFirst[i]->GetGameObject(), *topFirst[i], Clip{}, texts);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: half-transparent over an opaque
    // frame gives 0.5 + 1 * 0.5 = 1, and the frame stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Flush(width, height);
    glDisable(GL_BLEND);
    // Comes after Flush because the batches refer to the cache's textures by name until they are
    // drawn.
    if (frame % 60 == 0) texts.Evict(frame);
}

} // namespace engine
