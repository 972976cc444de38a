#pragma once

#include <string>

#include "app/EnumList.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

class Icon;

namespace Components {

// The facade's calls the widgets make: image loads by kind, the shared popups and the icon
// template of the page bundle. The facade implements it and installs itself at start-up; until
// then images stay as their templates drew them and the popups open nothing.
class IWidgetFacade {
public:
    using SpriteType = Zelvin::Game::EnumList::SpriteType;
    using RecoveryItem = Zelvin::Game::EnumList::RecoveryItem;

    virtual ~IWidgetFacade() = default;
    // Loads image `name` of `type` into `image`, the kind's placeholder meanwhile.
    virtual void SetSprite(SpriteType type, const std::string& name, Engine::Image* image) = 0;
    // The kind's built-in placeholder, shown at once.
    virtual void SetDummySprite(SpriteType type, Engine::Image* image) = 0;
    virtual void ShowCardIntroductionPopup(int cardId) = 0;
    virtual void ShowAssetDetailPopup(int assetId, int referenceId, int eventId) = 0;
    virtual void PurchasePopup() = 0;
    virtual void ShowRecoveryPopup(RecoveryItem recovery) = 0;
    virtual void ShowTipsPopup(int tipsPageType) = 0;
    virtual void ShowRowAttentionPopup() = 0;

    // Borrowed; the owner uninstalls it (nullptr) before it goes.
    static void Install(IWidgetFacade* facade) { Held() = facade; }
    [[nodiscard]] static IWidgetFacade* Installed() { return Held(); }

private:
    static IWidgetFacade*& Held() {
        static IWidgetFacade* held = nullptr;
        return held;
    }
};

}  // namespace Components
