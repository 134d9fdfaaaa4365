#pragma once
// A small interface for the pointer suites: a full-screen tap surface with a label over it on one
// canvas, and a title canvas that a canvas toggler shows and hides. The window is 540 × 960, half
// the 1080 × 1920 layout.

#include <string>

#include "engine/core/math.hpp"

namespace reeftest {

// Where the pointer finds each element, in window pixels.
constexpr engine::Vec2 kOnBackground{270, 700};
constexpr engine::Vec2 kOnLabel{270, 80};

struct MenusOptions {
    bool actOnRelease = false;
    bool hasCanvasGroup = true;
    std::string backgroundCalls = R"([{"target": "Toggler", "type": "CanvasToggler", "op": "Toggle"}])";
};

inline std::string menusScene(const MenusOptions& o) {
    const std::string onRelease = o.actOnRelease ? "true" : "false";
    return R"({
  "objects": [
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
     "children": [
       {"name": "Background", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "fields": {"color": "#00000000"}},
                       {"type": "InteractiveBackground", "fields": {"_interactionOnPointerUp": )" + onRelease + R"(,
                        "OnSceneInteracted": )" + o.backgroundCalls + R"(}}]},
       {"name": "Label", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                  "anchoredPosition": [0, -100], "sizeDelta": [600, 120]},
        "components": [{"type": "Text", "fields": {"text": "Play", "fontStyle": "Bold", "color": "#204060"}},
                       {"type": "InteractiveText", "fields": {"_interactionOnPointerUp": )" + onRelease + R"(,
                        "_text": "Canvas/Label", "_colorOnHighlight": "#ffcc00",
                        "_fontStylesOnHighlight": "Italic|Underline"}}]}
     ]},
    {"name": "Title", "rect": {},
     "components": [{"type": "Canvas", "fields": {"sortingOrder": 1}}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}]},
    {"name": "Toggler", "components": [{"type": "CanvasToggler", "fields": {
      "_canvas": "Title", "_graphicRaycaster": "Title", "_canvasGroup": "Title",
      "_hasCanvasGroup": )" + std::string(o.hasCanvasGroup ? "true" : "false") + R"(}}]}
  ]})";
}

}  // namespace reeftest
