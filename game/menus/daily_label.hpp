#pragma once
// Says that the run on screen is the day's course: while a course is dealt its label shows
// "Daily · 4 Jan 2027" (the UTC date dealt); it goes when the course is left. The label starts
// hidden in the scene; this component lives on an object that stays active, so it hears the deal.

#include <array>
#include <chrono>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/ui/text.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class DailyLabel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DailyLabel>& t);

    static std::string textOf(std::chrono::year_month_day date);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dealt(std::chrono::year_month_day date);
    void Left();

    engine::Ref<engine::Text> _label;
    std::array<engine::ScopedHandle, 2> _whileEnabled;
};

}  // namespace UI
