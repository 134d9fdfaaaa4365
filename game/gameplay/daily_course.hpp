#pragma once
// The day's course: dealing reseeds the game's random source from the UTC date, so every player
// that day meets the same obstacles, and moves the score's best to that date's own stored key.
// Leaving (back on the title) moves the best back to the normal one.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class ScoreManager;

class DailyCourse : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DailyCourse>& t);

    // "DailyHighScore-YYYY-MM-DD".
    static std::string bestKey(std::chrono::year_month_day date);
    static std::uint64_t seedOf(std::chrono::year_month_day date);

    // Raised with the date of every course dealt, after the deal.
    static engine::EventSink<std::chrono::year_month_day> OnDealt(engine::Runtime& runtime);
    // Raised when a dealt course is left.
    static engine::EventSink<> OnLeft(engine::Runtime& runtime);

    // Must come before the run's first obstacles are made, that is before the start tap's glide ends.
    void Deal();
    // After the run's score was reset (a beaten day's best is stored under the day's key); does
    // nothing when no course is dealt.
    void Leave();
    // For tests and replays: the date dealt instead of today's.
    void setDate(std::chrono::year_month_day date) { _date = date; }

private:
    struct Events {
        engine::Event<std::chrono::year_month_day> dealt;
        engine::Event<> left;
    };

    std::chrono::year_month_day date() const;

    engine::Ref<ScoreManager> _score;
    std::optional<std::chrono::year_month_day> _date;
    bool _dealt = false;
};
