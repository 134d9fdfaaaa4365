#pragma once
// A TrueType font asset: a regular face and, when there is one, a separate bold face (drawn bold
// faces look cleaner than the emboldened regular one). Each file is opened once, on first use, and
// kept until the font is released. One thread at a time.

#include <array>
#include <filesystem>
#include <memory>

#include "engine/core/asset.hpp"
#include "engine/ui/font_face.hpp"

namespace engine {

class Runtime;

class Font final : public Asset {
public:
    explicit Font(std::filesystem::path regular, std::filesystem::path bold = {});
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans from the system's font folders, a new font each call. Throws std::runtime_error
    // naming the places searched when it is nowhere.
    static std::shared_ptr<Font> openDefault();
    // The runtime's one default font, opened on first use and gone with the runtime.
    static const std::shared_ptr<Font>& defaultFont(Runtime& runtime);

    const std::filesystem::path& regularPath() const { return regular_; }
    bool hasBoldFace() const { return !bold_.empty(); }
    // The face set to `pixelSize` (at least 1), the bold file's when `bold` and there is one, until
    // the next call asks for another size: use it at once. Null when the file cannot be read.
    // Owned by the font; the style is left for the caller to set.
    FontFace* face(int pixelSize, bool bold);

private:
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::array<std::unique_ptr<FontFace>, 2> faces_;  // regular, bold
};

}  // namespace engine
