#pragma once
// What the core suites share: a journal that components write their lifecycle calls into, a
// component that records every hook (and can be told to throw in one), a plain host for routines,
// and a fixture that clears the journal and registers these types.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_registry.hpp"
#include "support/headless.hpp"

namespace coretest {

// Lines like "A.Awake", in the order they happened. Process-wide so that template copies, which
// carry only registered fields, write to the same place.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::vector<std::string> takeJournal() {
    std::vector<std::string> taken;
    taken.swap(journal());
    return taken;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label_ = "R", std::string throwIn_ = {})
        : label(std::move(label_)), throwIn(std::move(throwIn_)) {}

    std::string label;
    // The hook that throws instead of recording, or empty.
    std::string throwIn;

    static void Reflect(engine::TypeBuilder<Recorder>& t) {
        t.field<&Recorder::label>("label").field<&Recorder::throwIn>("throwIn");
    }

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const std::string& hook) {
        if (hook == throwIn) throw std::runtime_error("boom in " + hook);
        journal().push_back(label + "." + hook);
    }
};

// Counts its steps, one per frame, forever.
inline engine::Routine countFrames(int& steps) {
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// Owns routines and does nothing else.
class Host : public engine::Component {};

class CoreTest : public reeftest::HeadlessTest {
protected:
    explicit CoreTest(double step = 1.0 / 60.0) : HeadlessTest(step) {
        journal().clear();
        runtime().types().component<Recorder>("Recorder");
    }
    // Routines still running may refer to the test's own state: end them while it exists.
    void TearDown() override { runtime_.reset(); }
    ~CoreTest() override { journal().clear(); }
};

}  // namespace coretest
