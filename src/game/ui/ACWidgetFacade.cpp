/*
 * Lets widgets reach AC through the IWidgetFacade interface: one static object forwards their
 * calls, and AC installs or removes it.
 */
#include "app/AC.h"
#include "ui/WidgetFacade.h"

namespace {

// The widgets' calls answered by the facade.
class FacadeWidgets final : public Components::IWidgetFacade {
public:
    void SetSprite(SpriteType type, const std::string& name, Engine::Image* image) override {
        AC::SetSprite(type, name, image);
    }
    // The empty name makes LoadSprite stop after the placeholder.
    void SetDummySprite(SpriteType type, Engine::Image* image) override { AC::SetSprite(type, "", image); }
    void ShowCardIntroductionPopup(int cardId) override { AC::ShowCardIntroductionPopup(cardId, {}); }
    void ShowAssetDetailPopup(int assetId, int referenceId, int eventId) override {
        AC::ShowAssetDetailPopup(assetId, referenceId, eventId);
    }
    void PurchasePopup() override { AC::PurchasePopup(); }
    void ShowRecoveryPopup(RecoveryItem recovery) override { AC::ShowRecoveryPopup(recovery); }
    void ShowTipsPopup(int tipsPageType) override {
        // Passing false shows the tips each time and leaves the first-access list alone.
        AC::ShowTipsPopup(static_cast<Zelvin::Game::EnumList::TipsPageType>(tipsPageType), false, {});
    }
    void ShowRowAttentionPopup() override { AC::ShowRowAttentionPopup(); }
};

// A single static object, so its address stays valid and can identify this facade.
FacadeWidgets& Widgets() {
    static FacadeWidgets widgets;
    return widgets;
}

}  // namespace

// A facade that is already installed is kept.
void AC::InstallWidgetFacade() {
    if (!Components::IWidgetFacade::Installed()) Components::IWidgetFacade::Install(&Widgets());
}

// Removes only this facade; one installed by other code stays.
void AC::UninstallWidgetFacade() {
    if (Components::IWidgetFacade::Installed() == &Widgets()) Components::IWidgetFacade::Install(nullptr);
}
