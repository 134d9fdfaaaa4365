#pragma once
// Counts the obstacles passed in this run and keeps the best score: a point on every OnTriggerExit,
// every change announced, the best loaded before the first frame and raised to the score when the
// run is reset. A best beaten in a run that is never reset (the player leaves on the game-over
// screen) is stored anyway when the game goes to the background or quits.

#include <array>
#include <string>

#include "engine/backend/app_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class ScoreManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScoreManager>& t);

    static constexpr const char* kHighScoreKey = "HighScore";

    // Raised with the new score on every write, also when it does not change.
    static engine::EventSink<int> OnScoreChange(engine::Runtime& runtime);
    // Raised with the new best on every write.
    static engine::EventSink<int> OnHighScoreChange(engine::Runtime& runtime);

    int Score() const { return _score; }
    int HighScore() const { return _highScore; }

    // The end of a run: a beaten best is taken over and stored, then the score goes back to 0.
    void ResetScore();
    // From now on the best is read from and stored under `key` (a day's course keeps its own).
    void UseBestKey(std::string key);
    // For replays: a run replayed alone that began with points (a restart that takes a fish which
    // died in a pass zone out of it scores one) begins with them again. Announced like any write.
    void setScore(int score) { SetScore(score); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend struct engine::EventProbe<ScoreManager>;
    struct Events {
        engine::Event<int> scoreChange;
        engine::Event<int> highScoreChange;
    };

    void AddScore();
    void SetScore(int score);
    void SetHighScore(int highScore);
    void OnAppStateChanged(engine::AppState state);
    // Writes the store only: the shown best and its event wait for ResetScore.
    void storeBeatenBest();
    // The stored best, never below 0.
    int StoredHighScore() const;

    int _score = 0;
    int _highScore = 0;
    std::string _highScoreKey = kHighScoreKey;
    std::array<engine::ScopedHandle, 2> _whileEnabled;
};
