#include "engine/render/svg_size.hpp"

#include "engine/core/portable.hpp"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The value of attribute `name` inside `tag`, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name, not the tail of another one (stroke-width is not width).
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels: a number, optionally followed by "px".
std::optional<float> pixels(std::string_view text) {
    float value = 0;
    const auto [end, error] = engine::fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
    const std::string_view unit = text.substr(std::size_t(end - text.data()));
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// The width and height of "min-x min-y width height", separated by spaces or commas.
std::optional<Vec2> viewBoxSize(std::string_view text) {
    float numbers[4] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (float& n : numbers) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        const auto [next, error] = engine::fromChars(p, end, n);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (!(numbers[2] > 0 && numbers[3] > 0)) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Vec2> declaredSvgSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    const auto width = attribute(tag, "width");
    const auto height = attribute(tag, "height");
    if (width || height) {
        const auto w = width ? pixels(*width) : std::nullopt;
        const auto h = height ? pixels(*height) : std::nullopt;
        if (!w || !h) return std::nullopt;
        // Rasterising at the document's own size gives whole pixels, cut down.
        return Vec2{std::floor(*w), std::floor(*h)};
    }
    const auto box = attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    const auto size = viewBoxSize(*box);
    if (!size) return std::nullopt;
    return Vec2{std::floor(size->x), std::floor(size->y)};
}

}  // namespace engine
