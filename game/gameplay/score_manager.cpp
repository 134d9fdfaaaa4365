/*
 * Turns each obstacle exit into a point and passes score and best through SetScore and
 * SetHighScore, which set the field before raising the event, so a listener that reads Score() or
 * HighScore() gets the new value. The events belong to the runtime, not to the component, so
 * listeners need no ScoreManager to connect.
 */
#include "game/gameplay/score_manager.hpp"

#include <limits>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

engine::EventSink<int> ScoreManager::OnScoreChange(engine::Runtime& runtime) { return runtime.local<Events>().scoreChange; }

engine::EventSink<int> ScoreManager::OnHighScoreChange(engine::Runtime& runtime) {
    return runtime.local<Events>().highScoreChange;
}

void ScoreManager::Reflect(engine::TypeBuilder<ScoreManager>& t) { t.op<&ScoreManager::ResetScore>("ResetScore"); }

void ScoreManager::OnEnable() {
    _whileEnabled[0] = ObstacleInteraction::OnTriggerExit(runtime()).connect<&ScoreManager::AddScore>(this);
    // Without this service the second handle stays empty, and an unfinished run's best is stored
    // by OnDestroy alone.
    if (auto* lifecycle = runtime().service<engine::AppLifecycle>()) {
        _whileEnabled[1] = lifecycle->changed().connect<&ScoreManager::OnAppStateChanged>(this);
    }
}

void ScoreManager::OnDisable() { _whileEnabled = {}; }

// Listeners enabled with the scene hear the loaded best; the starting score of 0 is not announced.
void ScoreManager::Start() { SetHighScore(StoredHighScore()); }

// The scene goes with the game: a run left unfinished still keeps its best.
void ScoreManager::OnDestroy() { storeBeatenBest(); }

void ScoreManager::AddScore() { SetScore(_score + 1); }

void ScoreManager::SetScore(int score) {
    _score = score;
    runtime().local<Events>().scoreChange.raise(score);
}

void ScoreManager::SetHighScore(int highScore) {
    _highScore = highScore;
    runtime().local<Events>().highScoreChange.raise(highScore);
}

void ScoreManager::ResetScore() {
    // The best is taken before SetScore(0) wipes the score it comes from; an equal score writes
    // nothing.
    if (_score > _highScore) {
        SetHighScore(_score);
        runtime().settings().setInt(_highScoreKey, _highScore);
    }
    SetScore(0);
}

void ScoreManager::UseBestKey(std::string key) {
    // The key changes first, since StoredHighScore reads under it.
    _highScoreKey = std::move(key);
    SetHighScore(StoredHighScore());
}

void ScoreManager::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Background) storeBeatenBest();
}

int ScoreManager::StoredHighScore() const {
    return runtime().settings().getIntInRange(_highScoreKey, 0, 0, std::numeric_limits<int>::max());
}

void ScoreManager::storeBeatenBest() {
    // With a best of 10 and a score of 12, the first trip to the background stores 12 and a second
    // finds it stored and skips the write.
    if (_score > _highScore && _score > StoredHighScore()) {
        runtime().settings().setInt(_highScoreKey, _score);
    }
}
