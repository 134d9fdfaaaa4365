/*
 * Builds the scene text for the panel tests and gives them a fixture to load it, press buttons and
 * read the result. `panelsScene` joins JSON fragments, and the handler and panels in it find each
 * other by object path. The fixture registers the probe type before a load can name it, then loads
 * and lets the panels settle. After that a test sends records with the inherited helpers, clicks,
 * and reads texts and answers back.
 */
#pragma once
// The real panels and banners on one notification canvas (1080 × 1920 units on a 540 × 960
// window), listed by the real handler, with an audio manager (optional) and two requesters.
// Buttons are pressed through the pointer, where the layout put them.

#include <string>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "notifications_scene.hpp"

namespace reeftest {

// A requester that also notes, at each answer, whether the close of its notification was already
// queued and whether the panel was still up: panels close first, then tell the requester.
class AnswerProbe : public TestRequester {
public:
    // Looks at the queue before passing the answer on, because the order of the two events is what
    // is being tested. The newest queued entry must be a Close; an empty queue or a missing
    // handler counts as false. It works only while the close is still waiting, that is, when the
    // panel answers in the same step in which it sends it.
    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override {
        auto* handler = Notifications::NotificationHandler::Instance(runtime());
        closeQueuedFirst.push_back(handler && !handler->CloseQueue().empty() &&
                                   handler->CloseQueue().back().NotifyCallType == Notifications::NotifyCallType::Close);
        TestRequester::Notify(std::move(notifyData), accepted, rejected);
    }
    // Runs parallel to `answers`: entry i belongs to answer i. Clear both together or the indexes
    // drift apart.
    std::vector<bool> closeQueuedFirst;
};

// Adds only the probe, as the base fixture registers the plain test types. It returns a value so
// that it can be called from a member initializer.
inline bool registerPanelTestTypes(engine::TypeRegistry& registry) {
    registry.component<AnswerProbe>("AnswerProbe");
    return true;
}

// Choices that are pasted into the scene text as they stand. The sides become the `_slidingSide`
// values. A `before` that is not empty must end with a comma, since the next object follows it
// directly. Without audio the manager and its two sources are left out, though the slide sound
// stays in the asset list.
struct PanelsOptions {
    bool audio = true;
    std::string topSide = "Top";      // the sliding text banner's edge
    std::string responseSide = "Bottom";
    // Objects placed before the canvas, so that their start-up runs first.
    std::string before;
};

// `rect` is a complete JSON object, not a list of numbers. label("Body", R"({"sizeDelta": [600,
// 80]})") gives an object named Body with that rect and one Text. Nothing is escaped, so names
// must not contain quotes.
inline std::string label(const std::string& name, const std::string& rect) {
    return R"({"name": ")" + name + R"(", "rect": )" + rect + R"(, "components": [{"type": "Text"}]})";
}
// Carries no link to its panel. The panel names the button by path in its own fields, so a renamed
// button has to be renamed there as well.
inline std::string button(const std::string& name, const std::string& rect) {
    return R"({"name": ")" + name + R"(", "rect": )" + rect +
           R"(, "components": [{"type": "Image"}, {"type": "Button"}]})";
}

// Paths such as "Canvas/Info/Continue" tie the parts together, so moving or renaming an object
// means changing each field that points to it and the path the tests use.
inline std::string panelsScene(const PanelsOptions& o = {}) {
    const std::string top = R"({"anchoredPosition": [0, 60], "sizeDelta": [600, 80]})";
    const std::string middle = R"({"sizeDelta": [600, 80]})";
    // The left and right buttons are 200 wide with centres 300 apart, which leaves 100 units
    // between them, so a press on the centre of one cannot land on the other.
    const std::string left = R"({"anchoredPosition": [-150, -150], "sizeDelta": [200, 80]})";
    const std::string right = R"({"anchoredPosition": [150, -150], "sizeDelta": [200, 80]})";
    // Ends with a comma because the canvas object comes straight after it; the other branch is
    // empty and needs none.
    const std::string audio = o.audio ? R"(
      {"name": "Audio", "components": [{"type": "AudioManager", "fields": {"_effects": "Audio/Effects", "_loopSound": "Audio/Music"}}],
       "children": [{"name": "Effects", "components": [{"type": "AudioSource"}]},
                    {"name": "Music", "components": [{"type": "AudioSource"}]}]},)"
                                      : "";
    // A new panel has to be added twice: under the canvas and in the handler's `_notifications`.
    // The Loading and Progress entries set no closing time, so the 0.75 s the tests measure comes
    // from the panels' own code. The banners' times are set here, and tests that count their
    // frames depend on them. In `_graphicsForPanel` the repeated and lower-case names are
    // deliberate test data, so keep their order.
    return R"({
  "assets": [
    {"name": "slide", "kind": "audio", "path": "sounds/slide.wav"},
    {"name": "warning", "kind": "sprite", "path": "sprites/warning.svg"},
    {"name": "critical", "kind": "sprite", "path": "sprites/critical.svg"}
  ],
  "objects": [)" + o.before + audio + R"(
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}],
     "children": [
       {"name": "Info", "rect": {"sizeDelta": [800, 600]},
        "components": [{"type": "Image"}, {"type": "InfoPanel", "fields": {"_type": "Info",
          "_continue": "Canvas/Info/Continue", "_description": "Canvas/Info/Body", "_title": "Canvas/Info/Title"}}],
        "children": [)" + label("Title", top) + "," + label("Body", middle) + "," + button("Continue", right) + R"(]},
       {"name": "Field", "rect": {"sizeDelta": [800, 600]},
        "components": [{"type": "Image"}, {"type": "FieldPanel", "fields": {"_type": "SingleRequiredField",
          "_description": "Canvas/Field/Body", "_title": "Canvas/Field/Title", "_field": "Canvas/Field/Input",
          "_continue": "Canvas/Field/Continue", "_closeButton": "Canvas/Field/Close"}}],
        "children": [)" + label("Title", top) + "," + label("Body", middle) + "," + button("Continue", right) + "," +
           button("Close", left) + R"(,
          {"name": "Input", "rect": {"anchoredPosition": [0, -60], "sizeDelta": [600, 60]},
           "components": [{"type": "Image"}, {"type": "InputField", "fields": {"textComponent": "Canvas/Field/Input/Text"}}],
           "children": [)" + label("Text", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})") + R"(]}]},
       {"name": "Graphic", "rect": {"sizeDelta": [800, 600]},
        "components": [{"type": "Image"}, {"type": "GraphicPanel", "fields": {"_type": "GraphicWindow",
          "_title": "Canvas/Graphic/Title", "_image": "Canvas/Graphic/Picture", "_description": "Canvas/Graphic/Body",
          "_continue": "Canvas/Graphic/Continue", "_cancel": "Canvas/Graphic/Cancel",
          "_graphicsForPanel": [{"Name": "warning", "Sprite": "critical"}, {"Name": "Warning", "Sprite": "warning"},
                                {"Name": "Critical", "Sprite": "critical"}, {"Name": "Warning", "Sprite": "critical"}]}}],
        "children": [)" + label("Title", top) + "," + label("Body", middle) + "," + button("Continue", right) + "," +
           button("Cancel", left) + R"(,
          {"name": "Picture", "rect": {"anchoredPosition": [0, 180], "sizeDelta": [300, 100]}, "components": [{"type": "Image"}]}]},
       {"name": "Loading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image"}, {"type": "LoadingPanel", "fields": {"_type": "LoadingScreen", "_progress": "Canvas/Loading/Text"}}],
        "children": [)" + label("Text", middle) + R"(]},
       {"name": "Progress", "rect": {"sizeDelta": [700, 300]},
        "components": [{"type": "Image"}, {"type": "ProgressPanel", "fields": {"_type": "Progress", "_progress": "Canvas/Progress/Text"}}],
        "children": [)" + label("Text", middle) + R"(]},
       {"name": "Slide", "rect": {"sizeDelta": [600, 200]},
        "components": [{"type": "Image"}, {"type": "SimpleSlideNotification", "fields": {"_type": "SlidingText",
          "_offset": [20, 999], "_slidingSide": ")" + o.topSide + R"(", "_showTime": 0.5, "_hideTime": 0.5, "_stayTime": 1,
          "_title": "Canvas/Slide/Title", "_description": "Canvas/Slide/Body", "_slideSound": "slide"}}],
        "children": [)" + label("Title", top) + "," + label("Body", middle) + R"(]},
       {"name": "Response", "rect": {"sizeDelta": [800, 300]},
        "components": [{"type": "Image"}, {"type": "ResponseSlideNotification", "fields": {"_type": "SlidingResponse",
          "_offset": [0, 0], "_slidingSide": ")" + o.responseSide + R"(", "_showTime": 1, "_hideTime": 0.25,
          "_title": "Canvas/Response/Title", "_description": "Canvas/Response/Body",
          "_accept": "Canvas/Response/Accept", "_decline": "Canvas/Response/Decline"}}],
        "children": [)" + label("Title", top) + "," + label("Body", middle) + "," +
           button("Accept", R"({"anchoredPosition": [250, -60], "sizeDelta": [200, 80]})") + "," +
           button("Decline", R"({"anchoredPosition": [-250, -60], "sizeDelta": [200, 80]})") + R"(]}]},
    {"name": "Handler", "components": [{"type": "NotificationHandler", "fields": {
       "_notifications": ["Canvas/Info", "Canvas/Field", "Canvas/Graphic", "Canvas/Loading", "Canvas/Progress",
                          "Canvas/Slide", "Canvas/Response"],
       "_canvasGroup": "Canvas", "_waitCallTimeout": 0.5}}]},
    {"name": "A", "components": [{"type": "AnswerProbe"}]},
    {"name": "B", "components": [{"type": "AnswerProbe"}]}]})";
}

// Puts the full panel scene on top of the notification helpers. It loads nothing by itself: a test
// or its SetUp calls `loadPanels`, which leaves room to choose other options first.
class PanelsTest : public NotificationsTest {
protected:
    // The base constructor has already registered the other test types by now, and no scene is
    // loaded yet, so AnswerProbe is known before the text names it.
    PanelsTest() : registered_(registerPanelTestTypes(runtime().types())) {}
    // May be called again within a test to switch options, since it clears the old scene first.
    void loadPanels(const PanelsOptions& o = {}) {
        loadFresh(panelsScene(o));
        frames(2);  // panels linked, banners out of view and off
    }
    // Loads `json` alone: what an earlier load left, the handler kept across scenes too, is gone.
    void loadFresh(const std::string& json) {
        // The order matters: destroy, run a frame, then load, so that the old objects are gone
        // before new ones with the same names arrive. References fetched earlier, such as a probe
        // or a panel, belong to destroyed objects afterwards and must be fetched again.
        runtime().destroyAllObjects();
        frames(1);
        load(json);
    }
    engine::SceneObject& panelObject(const std::string& name) { return at("Canvas/" + name); }
    // Asks about the whole chain of parents, so a panel under a switched-off canvas counts as
    // hidden. The canvas group's alpha plays no part.
    bool shown(const std::string& name) { return panelObject(name).activeInHierarchy(); }
    template <class T>
    T& on(const std::string& path) {
        // Paths start below the canvas: "Info/Title" looks up "Canvas/Info/Title". Requesters
        // stand outside it and are reached through `probe`.
        return get<T>("Canvas/" + path);
    }
    std::string textOf(const std::string& path) { return on<engine::Text>(path).text(); }
    // Presses the pointer on the element's centre in the next frame and releases it in the one
    // after, which then has run.
    void click(const std::string& path) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (200, 240) give (150, 220). The point is worked out now, before the press, so a moving
        // banner is pressed where it was when the call was made.
        const auto corners = on<engine::RectTransform>(path).screenCorners();
        tapAt(frameCount() + 1, (corners[0] + corners[2]) * 0.5f);
        frames(2);
    }
    // In canvas units relative to the anchor, not in window pixels as `click` uses.
    engine::Vec2 positionOf(const std::string& name) { return on<engine::RectTransform>(name).anchoredPosition(); }
    // Whether `done` holds within `limit` frames from now.
    template <class F>
    bool within(int limit, F&& done) {
        // The condition is tried before the first frame, so it may hold at once, and a limit of 2
        // allows three tries. Frames stop as soon as it holds. Running out only returns false and
        // fails nothing by itself, so a test can also expect that something does not happen.
        return framesUntilOrNever(std::forward<F>(done), limit) >= 0;
    }
    // The name is that of an object at the top of the scene, "A" or "B", with no canvas prefix.
    AnswerProbe& probe(const std::string& name) { return get<AnswerProbe>(name); }

private:
    // Exists so that the registration runs while the fixture is being constructed. It is separate
    // from the base's private member of the same name.
    bool registered_;
};

}  // namespace reeftest
