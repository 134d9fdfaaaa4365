#include "engine/ui/font.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {

std::filesystem::path firstExisting(const std::array<std::filesystem::path, 2>& folders, const char* file) {
    for (const auto& folder : folders) {
        // Passing an error code makes an unreadable folder count as a miss instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return {};
}

struct DefaultFont {
    std::shared_ptr<Font> font;
};

}  // namespace

Font::Font(std::filesystem::path regular, std::filesystem::path bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

Font::~Font() = default;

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

FontFace* Font::face(int pixelSize, bool bold) {
    const bool useBold = bold && hasBoldFace();
    // One face a file, set to each size as it is asked for: every face opened keeps its own copy of
    // the font's tables, and the interface uses a dozen sizes. Text is rasterised only when it
    // changes, so the resizing costs little.
    std::unique_ptr<FontFace>& f = faces_[useBold ? 1 : 0];
    if (!f) f = FontFace::open(useBold ? bold_ : regular_);
    if (!f || !f->setPixelSize(pixelSize)) return nullptr;
    return f.get();
}

}  // namespace engine
