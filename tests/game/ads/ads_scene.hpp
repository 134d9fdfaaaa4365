#pragma once
// The ads manager beside the test panels of the notification suites, with the simulated ads
// package answering from its script.

#include <string>

#include "../notifications/notifications_scene.hpp"
#include "game/ads/ads_api_manager.hpp"

namespace reeftest {

class AdsTest : public NotificationsTest {
protected:
    // `objects`: more scene objects (each followed by a comma) beside the manager and the panels.
    void start(const std::string& objects = "") {
        load(notificationsScene(0.5f, R"({"name": "Ads", "components": [{"type": "AdsAPIManager"}]},)" + objects));
        frames(2);  // the handler has linked its panels
    }
    AdsHandler::AdsAPIManager& ads() { return get<AdsHandler::AdsAPIManager>("Ads"); }
    void script(void (*change)(engine::AdsOptions&)) {
        engine::AdsOptions options = services.ads().options();
        change(options);
        services.ads().setOptions(options);
    }
    // "Open Loading Ad: This is Ad break." for each record the progress panel was given.
    std::vector<std::string> progressNotices() {
        std::vector<std::string> out;
        for (const auto& r : panel("Progress").shown) {
            out.push_back(std::string(r.NotifyCallType == Call::Open ? "Open " : "Close ") + r.Context.value_or("-") +
                          ": " + r.Text.value_or("-"));
        }
        return out;
    }
    bool cardUp(engine::AdKind kind) {
        const auto card = services.ads().card();
        return card && card->kind == kind;
    }
};

}  // namespace reeftest
