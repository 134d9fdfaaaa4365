/*
 * Follows the daily course's deal and leave events while enabled: a deal writes the date and shows
 * the label's object, and leaving hides it.
 */
#include "game/menus/daily_label.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/daily_course.hpp"

namespace UI {

void DailyLabel::Reflect(engine::TypeBuilder<DailyLabel>& t) { t.field<&DailyLabel::_label>("_label"); }

std::string DailyLabel::textOf(std::chrono::year_month_day date) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned month = unsigned(date.month());
    // A year_month_day may hold a month outside 1 to 12, which would index past the table. January
    // is 1 and reads kMonths[0].
    const char* name = month >= 1 && month <= 12 ? kMonths[month - 1] : "?";
    return "Daily \u00b7 " + std::to_string(unsigned(date.day())) + " " + name + " " + std::to_string(int(date.year()));
}

void DailyLabel::Awake() { checkReference(_label, "_label"); }

void DailyLabel::OnEnable() {
    _whileEnabled = {DailyCourse::OnDealt(runtime()).connect<&DailyLabel::Dealt>(this),
                     DailyCourse::OnLeft(runtime()).connect<&DailyLabel::Left>(this)};
}

// Emptying the handles drops both connections, so a disabled component is not called.
void DailyLabel::OnDisable() { _whileEnabled = {}; }

void DailyLabel::Dealt(std::chrono::year_month_day date) {
    if (!_label) return;
    // Text first, so the label never appears with an earlier date.
    _label->setText(textOf(date));
    _label->gameObject().setActive(true);
}

void DailyLabel::Left() {
    if (_label) _label->gameObject().setActive(false);
}

}  // namespace UI
