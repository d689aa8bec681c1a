#pragma once
// The fonts of the game (NanumGothic, Latin and Hangul; its bold face for headings), found on the
// machine at run time, and their faces opened per pixel size. Owns SDL_ttf's start-up.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/PixelImage.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

// Nanum has no italic faces: the italic ones are slanted by the rasteriser.
enum class FontFace { Regular, Bold, Italic, BoldItalic };

inline bool IsBold(FontFace f) {
    return f == FontFace::Bold || f == FontFace::BoldItalic;
}
inline bool IsItalic(FontFace f) {
    return f == FontFace::Italic || f == FontFace::BoldItalic;
}

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;  // the regular file when no bold face exists
};

struct LineMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it (positive)
    int lineSkip = 0;  // baseline to baseline
};

class FontLibrary {
public:
    // Finds NanumGothic: the known Debian paths first, then fontconfig (`fc-match`). Logs an error
    // and returns nothing when neither finds it.
    static std::optional<FontFiles> FindNanumGothic();

    // Uses the fonts found by FindNanumGothic; without them every text draws nothing (logged once).
    FontLibrary();
    explicit FontLibrary(std::optional<FontFiles> files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasFonts() const { return _files.has_value(); }
    const std::optional<FontFiles>& Files() const { return _files; }

    // The face at a pixel size (1..MAX_PIXEL_SIZE); nullptr without fonts. Valid until a later
    // call opens a face of another size (at most MAX_OPEN_FACES stay open).
    TTF_Font* Face(FontFace style, int pixelSize);
    LineMetrics Metrics(FontFace style, int pixelSize);

    // One line of text as white pixels with coverage in alpha, cropped to the line's box
    // (height = ascent + descent). Empty without fonts or for an empty text.
    PixelImage RenderLine(std::string_view utf8, int pixelSize, FontFace style);

    static constexpr int MAX_PIXEL_SIZE = 512;
    static constexpr std::size_t MAX_OPEN_FACES = 48;

    std::size_t OpenFaceCount() const { return _faces.size(); }

private:
    struct OpenFace {
        TTF_Font* font = nullptr;
        long lastUse = 0;
    };
    // The bytes of a font file, read once: every size of a face opens from memory, not from disk.
    const std::string& FileBytes(const std::filesystem::path& path);

    std::optional<FontFiles> _files;
    std::map<std::filesystem::path, std::string> _fileBytes;
    std::map<std::pair<FontFace, int>, OpenFace> _faces;
    long _useClock = 0;
    bool _ttfStarted = false;
    bool _warnedMissing = false;
};

}  // namespace platform::render
