#include "engine/ui/font.hpp"

#include <SDL_ttf.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {

// SDL_ttf counts its initialisations; each font holds one for as long as it lives.
void acquireTtf() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

std::filesystem::path firstExisting(const std::array<std::filesystem::path, 2>& folders, const char* file) {
    for (const auto& folder : folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return {};
}

struct DefaultFont {
    std::shared_ptr<Font> font;
};

}  // namespace

Font::Font(std::filesystem::path regular, std::filesystem::path bold) : regular_(std::move(regular)), bold_(std::move(bold)) {
    acquireTtf();
}

Font::~Font() {
    for (const OpenFace& f : faces_) {
        if (f.face) TTF_CloseFont(f.face);
    }
    TTF_Quit();
}

std::shared_ptr<Font> Font::openDefault() {
    const std::array<std::filesystem::path, 2> folders{"/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts"};
    const std::filesystem::path regular = firstExisting(folders, "DejaVuSans.ttf");
    if (regular.empty()) {
        std::string message = "DejaVuSans.ttf not found in";
        for (const auto& f : folders) {
            message += ' ';
            message += f.string();
        }
        message += " (install fonts-dejavu-core)";
        throw std::runtime_error(message);
    }
    auto font = std::make_shared<Font>(regular, firstExisting(folders, "DejaVuSans-Bold.ttf"));
    font->setName("DejaVu Sans");
    return font;
}

const std::shared_ptr<Font>& Font::defaultFont(Runtime& runtime) {
    std::shared_ptr<Font>& font = runtime.local<DefaultFont>().font;
    if (!font) font = openDefault();
    return font;
}

TTF_Font* Font::face(int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    const bool useBold = bold && hasBoldFace();
    // One face a file, set to each size as it is asked for: every face opened keeps its own copy of
    // the font's tables and shaping caches, a few hundred kilobytes, and the interface uses a dozen
    // sizes. Text is rasterised only when it changes, so the resizing costs little.
    OpenFace& f = faces_[useBold ? 1 : 0];
    if (!f.face) {
        f.face = TTF_OpenFont((useBold ? bold_ : regular_).c_str(), pixelSize);
        if (!f.face) return nullptr;
        // Light hinting keeps small interface text crisp without the blocky look of full hinting.
        TTF_SetFontHinting(f.face, TTF_HINTING_LIGHT);
    } else if (f.pixelSize != pixelSize && TTF_SetFontSize(f.face, pixelSize) != 0) {
        return nullptr;
    }
    f.pixelSize = pixelSize;
    return f.face;
}

}  // namespace engine
