#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine
{

/// Where the interface's font files are: the system's DejaVu Sans (Debian's fonts-dejavu-core), regular
/// and bold. SILK_FONT_DIR names another folder holding the same file names.
struct FontFiles
{
    /// The regular face.
    std::filesystem::path regular;
    /// The bold face (the regular one when there is none).
    std::filesystem::path bold;

    /// Looks for the fonts; false with the paths tried when the regular face is not found.
    static bool Find(FontFiles& out, std::string& error);
};

/// A text drawn into a texture, white on clear, to be tinted when drawn.
struct TextTexture
{
    /// The OpenGL texture.
    unsigned texture = 0;
    /// Width in pixels.
    int width = 0;
    /// Height in pixels.
    int height = 0;
};

/// Texts drawn with SDL2_ttf, one texture per (string, pixel size, bold, wrap width), kept while in use: a
/// text not asked for in EVICT_AFTER_FRAMES frames is freed. Needs TTF and a current OpenGL context.
class TextCache
{
public:
    /// Frames an unused text is kept.
    static constexpr int64_t EVICT_AFTER_FRAMES = 120;
    /// The largest font size in pixels (larger asks are drawn at this size).
    static constexpr int MAX_PIXEL_SIZE = 512;

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Starts the font library and finds the fonts; false with the reason.
    bool Init(std::string& error);
    /// The texture of a text (null for an empty string or one that cannot be drawn); wrapWidth 0 never wraps,
    /// and wrapped lines line up on the left (align 0), the centre (1) or the right (2).
    const TextTexture* Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, int align,
                           int64_t frame);
    /// Frees the textures not used lately.
    void Evict(int64_t frame);
    /// Textures held now.
    size_t Count() const { return entries.size(); }

private:
    struct Entry
    {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        int align = 0;
        TextTexture texture;
        int64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    bool Render(Entry& entry);

    FontFiles files;
    bool started = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_multimap<uint64_t, std::unique_ptr<Entry>> entries;
};

} // namespace engine
