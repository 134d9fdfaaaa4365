// The notification handler's dispatch: an idle frame (the pass that polls two empty queues, target
// 0 heap allocations) and the frames of one notification opened and closed again through it.
// Reports time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.hpp"

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_handler.hpp"
#include "game/notifications/notification_helper.hpp"
#include "game/notifications/notification_types.hpp"

namespace {

// Stands in as the requester of each notification. Its empty Notify adds no work of its own to the
// measured cycle.
class Requester : public engine::Component, public Notifications::INotifier {
public:
    void Notify(std::optional<std::string>, bool, bool) override {}
};

struct Bench {
    // Each benchmark builds its Bench ahead of its timing loop, so neither the set-up nor the 120
    // warm-up frames (two simulated seconds) enter the time or the allocation counts.
    Bench() {
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
        options.echoLog = false;
        options.types = std::make_shared<engine::TypeRegistry>();
        Notifications::registerNotificationTypes(*options.types);
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        runtime->log().setRecording(false);
        engine::Scene& scene = runtime->createScene("Bench");
        runtime->startScene(scene);
        scene.createObject("Handler").addComponent<Notifications::NotificationHandler>();
        requester = &scene.createObject("Requester").addComponent<Requester>();
        runtime->runFrames(120);  // linked, every routine frame size pooled
    }
    // Open and Close go out with the same type, texts and requester; only the call differs between
    // them.
    void send(Notifications::NotifyCallType call) {
        Notifications::NotificationHelper::SendNotification(*runtime, Notifications::NotificationType::Info, "Title",
                                                            "Body", requester, call,
                                                            Notifications::GraphicPanelType::None, nullptr);
    }
    std::unique_ptr<engine::Runtime> runtime;
    // Not owned: it points at a component in the runtime's scene, so it must not be used once the
    // runtime is gone.
    Requester* requester = nullptr;
};

void BM_IdleDispatchFrame(benchmark::State& state) {
    Bench bench;
    long long allocations = 0;
    for (auto _ : state) {
        // The count is a running total, so the difference of two readings around runFrame leaves
        // out whatever the loop itself does.
        const long long before = benchsupport::allocationCount();
        bench.runtime->runFrame();
        allocations += benchsupport::allocationCount() - before;
    }
    // A mean over the iterations, so a rare allocation still shows: one in 1,000 frames reads
    // 0.001, not 0.
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

// Open, Close, and the three frames in which the close is delivered.
void BM_OpenAndCloseCycle(benchmark::State& state) {
    Bench bench;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = benchsupport::allocationCount();
        // Both calls are made before a frame runs, so the handler finds the Close already sent
        // when it first sees the Open. Each pass has to finish its notification within its three
        // frames, or leftovers would pile up from one iteration to the next.
        bench.send(Notifications::NotifyCallType::Open);
        bench.send(Notifications::NotifyCallType::Close);
        bench.runtime->runFrames(3);
        allocations += benchsupport::allocationCount() - before;
    }
    // Counted per cycle of two sends and three frames: 30 allocations over 10 cycles read 3. The
    // reported time covers the same span, so compare it with three idle frames, not one.
    state.counters["allocs_per_cycle"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_IdleDispatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndCloseCycle)->Unit(benchmark::kMicrosecond);
