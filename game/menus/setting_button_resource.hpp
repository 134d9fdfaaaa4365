#pragma once
// What the settings menu's option buttons do: quit (through the platform's quit request, so the
// stored settings are flushed on the way out), open the privacy-policy page in the browser and say
// on screen that it opened (or why not), and ask the player to rate the game until they have
// ("HasRated", also in later runs). Once rated, the rate option shows its thanks instead of the
// star, and asks nothing.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/services/rating_outcome.hpp"
#include "engine/ui/image.hpp"
#include "game/notifications/i_notifier.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class SettingButtonResource : public engine::Component, public Notifications::INotifier {
public:
    static void Reflect(engine::TypeBuilder<SettingButtonResource>& t);

    static constexpr const char* kPageContext = "Privacy page";
    static constexpr const char* kPageOpened = "The privacy page is open in your browser.";

    void CloseApplication();
    // Web addresses (http, https) and the game's own pages ("privacy.html") are opened; the
    // platform refuses and logs anything else. A sliding notice tells the outcome.
    void OpenPrivacyPolicyWebPage();
    void OpenRatingPanel();
    // The notice never answers.
    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override;

protected:
    void Start() override;

private:
    // The prompt's answer; an outcome outside the five is std::out_of_range before anything is logged.
    void PopupClosedMethod(engine::RatingOutcome result, const std::string& message);
    void showRated();
    void tell(const std::string& text);

    std::string _privacyPolicyLink;
    engine::Ref<engine::Image> _rateIcon;
    std::shared_ptr<engine::Sprite> _ratedSprite;
    int _hasRated = 0;
};

}  // namespace UI
