/*
 * Turns strings into OpenGL textures through SDL2_ttf and keeps them for reuse between frames.
 * Init finds the font files and starts the library, and has to succeed before Get can draw. Get
 * looks a text up by hash and then by full comparison; on a miss it has Render draw the text with
 * a font from the cache of open fonts, and stores the result even when drawing failed. Each
 * request stamps its entry with the frame number, which Evict compares with the current frame to
 * drop stale ones.
 */
#include "engine/window/TextCache.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace engine
{

namespace
{

constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
constexpr const char* SYSTEM_FOLDERS[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
};

// Mixes all that affects the drawn result into one number. Two different requests may still get
// the same key, which is why the entries are a multimap and Get compares each field.
uint64_t KeyOf(std::string_view text, int pixelSize, bool bold, int wrapWidth, int align)
{
    uint64_t key = std::hash<std::string_view>{}(text) + static_cast<uint64_t>(align) * 0xD6E8FEB86659FD93ull;
    key ^= (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 1) * 0x9E3779B97F4A7C15ull;
    key ^= (static_cast<uint64_t>(static_cast<uint32_t>(wrapWidth)) << 17) * 0xC2B2AE3D27D4EB4Full;
    return bold ? ~key : key;
}

} // namespace

bool FontFiles::Find(FontFiles& out, std::string& error)
{
    std::vector<std::filesystem::path> folders;
    // Put first in the list so that it wins over the system folders; an empty value counts as
    // unset.
    if (const char* env = std::getenv("SILK_FONT_DIR"); env && *env) folders.emplace_back(env);
    for (const char* folder : SYSTEM_FOLDERS)
        folders.emplace_back(folder);
    // With an error code, is_regular_file answers false for a folder that can't be read instead of
    // throwing.
    std::error_code ignored;
    for (const auto& folder : folders)
    {
        if (!std::filesystem::is_regular_file(folder / REGULAR_FILE, ignored)) continue;
        out.regular = folder / REGULAR_FILE;
        // Only the regular face decides which folder is taken. Bold is looked for in that same
        // folder and falls back to regular, so a bold request still has a file to open.
        out.bold = std::filesystem::is_regular_file(folder / BOLD_FILE, ignored) ? folder / BOLD_FILE : out.regular;
        return true;
    }
    error = std::string("no interface font: ") + REGULAR_FILE + " is in none of";
    for (const auto& folder : folders)
        error += " " + folder.string();
    error += " (install fonts-dejavu-core)";
    return false;
}

// The OpenGL context must still be current here for the textures to be deleted. Fonts are closed
// before TTF_Quit, because they belong to the library it shuts down.
TextCache::~TextCache()
{
    for (auto& [key, entry] : entries)
        if (entry->texture.texture) glDeleteTextures(1, &entry->texture.texture);
    entries.clear();
    for (auto& [size, font] : fonts)
        TTF_CloseFont(font);
    fonts.clear();
    if (started) TTF_Quit();
}

bool TextCache::Init(std::string& error)
{
    if (!FontFiles::Find(files, error)) return false;
    // An Init that failed after this step can be called again without starting the library twice,
    // so the single TTF_Quit in the destructor stays balanced.
    if (!started)
    {
        if (TTF_Init() != 0)
        {
            error = std::string("the font library did not start: ") + TTF_GetError();
            return false;
        }
        started = true;
    }
    // A trial opening, so that an unreadable font file is reported now and not at the first text.
    // The font stays in the cache for later use.
    if (!Font(16, false))
    {
        error = "cannot open the font " + files.regular.string() + ": " + TTF_GetError();
        return false;
    }
    return true;
}

// Fonts are opened once for each size and weight and stay open until the cache is destroyed; Evict
// does not touch them. A failed opening is not stored, so the next call tries again.
TTF_Font* TextCache::Font(int pixelSize, bool bold)
{
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), pixelSize);
    if (font) fonts.emplace(key, font);
    return font;
}

// Draws the entry's text and uploads it. On any failure the texture name stays 0, which Get takes
// to mean that the text can't be drawn.
bool TextCache::Render(Entry& entry)
{
    TTF_Font* font = Font(entry.pixelSize, entry.bold);
    if (!font) return false;
    const SDL_Color white{255, 255, 255, 255};
    static constexpr int ALIGNS[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Set before every drawing because the font object is shared by entries with different
    // alignments. The index relies on Get having clamped align to 0..2.
    TTF_SetFontWrappedAlign(font, ALIGNS[entry.align]);
    SDL_Surface* drawn = entry.wrapWidth > 0
                             ? TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white,
                                                              static_cast<Uint32>(entry.wrapWidth))
                             : TTF_RenderUTF8_Blended(font, entry.text.c_str(), white);
    if (!drawn) return false;
    // On a little-endian machine this format lies in memory as the bytes red, green, blue, alpha,
    // which is what the upload below declares.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!pixels) return false;
    glGenTextures(1, &entry.texture.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture.texture);
    // The default minifying filter expects mipmaps; as none are uploaded, the texture would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Surface rows may be padded, so OpenGL is told the real row length in pixels: a pitch of 112
    // bytes is 28 pixels, even if the text is 27 wide. It is set back to 0 after the upload, or
    // later uploads elsewhere would be read with this length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.texture.width = pixels->w;
    entry.texture.height = pixels->h;
    SDL_FreeSurface(pixels);
    return true;
}

// The returned pointer stays good while other texts are added, since each entry has its own
// allocation, but only until Evict drops that entry or the cache is destroyed.
const TextTexture* TextCache::Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, int align,
                                  int64_t frame)
{
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Values are brought into range before the key is made, so requests that draw the same share
    // one entry: sizes 600 and 512, or wrap widths -5 and 0.
    pixelSize = std::min(pixelSize, MAX_PIXEL_SIZE);
    wrapWidth = std::max(wrapWidth, 0);
    align = std::clamp(align, 0, 2);
    const uint64_t key = KeyOf(text, pixelSize, bold, wrapWidth, align);
    auto [first, last] = entries.equal_range(key);
    for (auto it = first; it != last; ++it)
    {
        Entry& entry = *it->second;
        if (entry.pixelSize == pixelSize && entry.bold == bold && entry.wrapWidth == wrapWidth && entry.align == align &&
            entry.text == text)
        {
            // A text known to be undrawable is stamped too, so it stays remembered for as long as
            // it is asked for.
            entry.lastUsed = frame;
            return entry.texture.texture ? &entry.texture : nullptr;
        }
    }
    auto entry = std::make_unique<Entry>();
    entry->text = std::string(text);
    entry->pixelSize = pixelSize;
    entry->bold = bold;
    entry->wrapWidth = wrapWidth;
    entry->align = align;
    entry->lastUsed = frame;
    // A text that cannot be drawn (a string the font has nothing for) is remembered, so it is not retried
    // every frame.
    if (!Render(*entry)) Log::Warning("Window: cannot draw the text '" + entry->text + "': " + TTF_GetError());
    const TextTexture* result = entry->texture.texture ? &entry->texture : nullptr;
    entries.emplace(key, std::move(entry));
    return result;
}

void TextCache::Evict(int64_t frame)
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        // A text last used at frame 10 survives through frame 130 and goes at 131. Entries without
        // a texture go the same way, after which the text would be tried afresh.
        if (frame - it->second->lastUsed > EVICT_AFTER_FRAMES)
        {
            if (it->second->texture.texture) glDeleteTextures(1, &it->second->texture.texture);
            it = entries.erase(it);
        }
        else
            ++it;
    }
}

} // namespace engine
