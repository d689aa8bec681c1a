/*
 * Locates the font files, opens them through SDL_ttf at the sizes asked for and renders lines of
 * text into images. Measuring and rendering both go through one face cache keyed by style and
 * clamped size, which closes the least recently used face when full. Font files are read into
 * memory once and the open faces keep reading from those bytes, so the bytes must outlive them.
 * Without font files, calls return empty results, whereas a font file that fails to open throws.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "platform/assets/AssetFolder.h"
#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/SurfaceImage.h"

namespace platform::render {
namespace {

// The format prints the bare path with no newline, so the output serves as a path unchanged. If
// the command is missing, the output is empty and fails the Nanum test.
std::filesystem::path FcMatch(const char* pattern) {
    const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
    // fc-match always answers with some font; only a Nanum face will do for Hangul.
    if (out.find("Nanum") == std::string::npos || !std::filesystem::exists(out)) return {};
    return out;
}

// The order of the list is the priority. The error_code overload makes an unreadable location
// count as absent instead of throwing.
std::filesystem::path FirstExisting(std::initializer_list<std::filesystem::path> paths) {
    for (const auto& p : paths) {
        std::error_code ec;
        if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// A face shipped with the assets (fonts/NanumGothic.ttf) comes before the system's.
std::filesystem::path AssetFont() {
    const std::filesystem::path root = AssetFolder::Root();
    return root.empty() ? std::filesystem::path() : root / "fonts" / "NanumGothic.ttf";
}

}  // namespace

std::optional<FontFiles> FontLibrary::FindNanumGothic() {
    FontFiles files;
    files.regular =
        FirstExisting({AssetFont(), "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                       "/usr/share/fonts/nanum/NanumGothic.ttf", "/usr/local/share/fonts/NanumGothic.ttf"});
    if (files.regular.empty()) files.regular = FcMatch("NanumGothic");
    if (files.regular.empty()) {
        PlatformLog::Error(
            "[FontLibrary] NanumGothic not found (install fonts-nanum); texts will not be drawn");
        return std::nullopt;
    }
    const auto sibling = files.regular.parent_path() / "NanumGothicBold.ttf";
    files.bold = std::filesystem::exists(sibling) ? sibling : FcMatch("NanumGothic:bold");
    // Bold is therefore never empty once regular is found, and Face can use either path without a
    // check.
    if (files.bold.empty()) files.bold = files.regular;
    return files;
}

FontLibrary::FontLibrary() : FontLibrary(FindNanumGothic()) {}

FontLibrary::FontLibrary(std::optional<FontFiles> files) : _files(std::move(files)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    _ttfStarted = true;
}

// Faces must close before TTF_Quit, and while _fileBytes still exists, since members are destroyed
// only after this body.
FontLibrary::~FontLibrary() {
    for (auto& [key, face] : _faces) TTF_CloseFont(face.font);
    if (_ttfStarted) TTF_Quit();
}

TTF_Font* FontLibrary::Face(FontFace style, int pixelSize) {
    if (!_files) {
        if (!_warnedMissing) PlatformLog::Warning("[FontLibrary] No font: texts are not drawn");
        _warnedMissing = true;
        return nullptr;
    }
    // Clamping comes before the key is built, so sizes 600 and 512 share one face and size 0 opens
    // as 1.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto key = std::pair{style, pixelSize};
    if (auto it = _faces.find(key); it != _faces.end()) {
        it->second.lastUse = ++_useClock;
        return it->second.font;
    }
    // Tweened labels pass through many sizes; each open face keeps its own glyph caches.
    if (_faces.size() >= MAX_OPEN_FACES) {
        // The smallest lastUse is the face untouched for longest, as every hit and every opening
        // takes a new tick of _useClock. The scan covers at most MAX_OPEN_FACES entries.
        auto oldest = std::min_element(_faces.begin(), _faces.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        _faces.erase(oldest);
    }
    const auto& path = IsBold(style) ? _files->bold : _files->regular;
    const std::string& bytes = FileBytes(path);
    // SDL_RWFromConstMem does not copy, so the face reads from the cached string for as long as it
    // is open. The argument 1 hands the stream to SDL_ttf, which closes it with the font.
    TTF_Font* face =
        bytes.empty()
            ? TTF_OpenFont(path.string().c_str(), pixelSize)
            : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (face == nullptr)
        throw std::runtime_error("Could not open font " + path.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(face, 1);
    // The style is state of the TTF_Font itself, which is why italic and upright need separate
    // entries even when they come from the same file.
    if (IsItalic(style)) TTF_SetFontStyle(face, TTF_STYLE_ITALIC);
    // Stored only after a successful opening, so a throw above leaves no null face in the map.
    _faces[key] = OpenFace{face, ++_useClock};
    return face;
}

// References stay valid as the map grows, because std::map never moves its nodes and no entry is
// erased. A failed read is remembered as an empty string and not tried again.
const std::string& FontLibrary::FileBytes(const std::filesystem::path& path) {
    auto it = _fileBytes.find(path);
    // Unreadable here: the face opens from its path and reports why it cannot.
    if (it == _fileBytes.end())
        it = _fileBytes.emplace(path, platform::ReadWholeFile(path).value_or("")).first;
    return it->second;
}

LineMetrics FontLibrary::Metrics(FontFace style, int pixelSize) {
    TTF_Font* face = Face(style, pixelSize);
    if (face == nullptr) return {};
    // SDL_ttf gives the descent as a negative offset from the baseline: -5 becomes 5 here.
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

PixelImage FontLibrary::RenderLine(std::string_view utf8, int pixelSize, FontFace style) {
    TTF_Font* face = Face(style, pixelSize);
    if (face == nullptr || utf8.empty()) return {};
    // A string_view need not end in a null character, which the C call requires, hence the copy.
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        PlatformLog::Warning("[FontLibrary] Could not render \"" + text + "\": " + TTF_GetError());
        return {};
    }
    std::optional<PixelImage> image = SurfaceToImage(rendered);
    // Freed whether or not the conversion succeeded; a failed one gives an empty image.
    SDL_FreeSurface(rendered);
    return image ? std::move(*image) : PixelImage();
}

}  // namespace platform::render
