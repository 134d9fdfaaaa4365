#include "game/gameplay/daily_course.hpp"

#include <cstdio>

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/score_manager.hpp"

void DailyCourse::Reflect(engine::TypeBuilder<DailyCourse>& t) {
    t.field<&DailyCourse::_score>("_score").op<&DailyCourse::Deal>("Deal").op<&DailyCourse::Leave>("Leave");
}

std::string DailyCourse::bestKey(std::chrono::year_month_day date) {
    // With a four-digit year the text takes 25 characters and a terminator, so it fits.
    char text[32];
    std::snprintf(text, sizeof text, "DailyHighScore-%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

// Kept apart from the small seeds given on the command line, so no day repeats one of them.
std::uint64_t DailyCourse::seedOf(std::chrono::year_month_day date) {
    // Counts days since 1970-01-01, so neighbouring dates get seeds that differ by one.
    return 0xda1c'0000'0000ull + std::uint64_t(std::chrono::sys_days(date).time_since_epoch().count());
}

engine::EventSink<std::chrono::year_month_day> DailyCourse::OnDealt(engine::Runtime& runtime) {
    return runtime.local<Events>().dealt;
}

engine::EventSink<> DailyCourse::OnLeft(engine::Runtime& runtime) { return runtime.local<Events>().left; }

std::chrono::year_month_day DailyCourse::date() const {
    if (_date) return *_date;
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

void DailyCourse::Deal() {
    const auto day = date();
    runtime().random().seed(seedOf(day));
    if (_score) _score->UseBestKey(bestKey(day));
    _dealt = true;
    runtime().local<Events>().dealt.raise(day);
}

// The random source goes on from where the course left it: a normal run has no seed of its own.
void DailyCourse::Leave() {
    if (!_dealt) return;
    _dealt = false;
    if (_score) _score->UseBestKey(ScoreManager::kHighScoreKey);
    runtime().local<Events>().left.raise();
}
