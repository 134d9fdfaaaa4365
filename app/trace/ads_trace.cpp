/*
 * Looks at the notification handler and the ad network once at the end of each frame and compares
 * them with what it remembered from the frame before. A difference becomes a trace event, so a
 * state that lasts many frames is told once. What comes and goes between two looks leaves no
 * event.
 */
#include "app/trace/ads_trace.hpp"

#include "app/trace/trace_writer.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/simulated_ad_network.hpp"
#include "game/notifications/notification_handler.hpp"

namespace reefrun {

namespace {

const char* kindName(engine::AdKind kind) {
    switch (kind) {
        case engine::AdKind::Interstitial: return "interstitial";
        case engine::AdKind::RewardedVideo: return "rewarded video";
        case engine::AdKind::AppOpen: return "app-open";
    }
    return "?";
}

// notification Open "Loading Ad": This is Ad break.
std::string describe(const Notifications::NotificationData& d) {
    // Empty text stands for no notification; look() stores it without an event, so the same notice
    // coming back later is traced again.
    if (!d.Notifier) return "";
    return "notification " + std::string(engine::enumName(Notifications::kNotifyCallTypeNames, d.NotifyCallType)) +
           " \"" + d.Context.value_or("") + "\": " + d.Text.value_or("");
}

}  // namespace

AdsTrace::AdsTrace(engine::Runtime& runtime, TraceWriter& trace, const engine::SimulatedAdNetwork& ads)
    : runtime_(runtime), trace_(trace), ads_(ads) {
    // Before the trace writes out the frame, so what it sees lands in this frame's line.
    hook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders - 1, "ads trace", [this] { look(); });
}

void AdsTrace::look() {
    if (const auto* handler = Notifications::NotificationHandler::Instance(runtime_)) {
        std::string now = describe(handler->CurrentData());
        if (now != notification_) {
            if (!now.empty()) trace_.event(now);
            notification_ = std::move(now);
        }
    }
    const auto card = ads_.card();
    // Only the step from no card to a card is traced: one that stays up for 300 frames gives one
    // event.
    if (card && !cardUp_) trace_.event(std::string("ad card ") + kindName(card->kind));
    cardUp_ = card.has_value();
}

}  // namespace reefrun
