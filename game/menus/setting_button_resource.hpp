#pragma once
// What the settings menu's option buttons do: quit (through the platform's quit request, so the
// stored settings are flushed on the way out), open the privacy-policy page in the browser, and ask
// the player to rate the game until they have ("HasRated", also in later runs).

#include <string>

#include "engine/core/component.hpp"
#include "engine/services/rating_outcome.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class SettingButtonResource : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SettingButtonResource>& t);

    void CloseApplication();
    // Only http and https addresses are opened; the platform refuses and logs anything else.
    void OpenPrivacyPolicyWebPage();
    void OpenRatingPanel();

protected:
    void Start() override;

private:
    // The prompt's answer; an outcome outside the five is std::out_of_range before anything is logged.
    void PopupClosedMethod(engine::RatingOutcome result, const std::string& message);

    std::string _privacyPolicyLink;
    int _hasRated = 0;
};

}  // namespace UI
