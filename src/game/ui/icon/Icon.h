#pragma once

#include <string>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "model/Reward.h"

class ButtonBase;
class Card;

// The square icon of anything the player can own: its image, count, talent, level, lock and
// "new" marks, and on request the asset's detail popup on a long tap. Each Create form touches
// only its own parts, so a refilled icon keeps the rest.
class Icon : public Engine::Copyable<Icon, Engine::Behaviour> {
public:
    using SpriteType = Zelvin::Game::EnumList::SpriteType;
    static constexpr std::string_view TEMPLATE = "Icon";
    static constexpr float SIZE = 128.0f;

    Engine::ObjectRef<Engine::Image> IconIm;
    Engine::ObjectRef<Engine::Text> count;
    Engine::ObjectRef<Engine::Text> talent;
    Engine::ObjectRef<Engine::Text> level;
    Engine::ObjectRef<Engine::GameObject> cardLock;
    Engine::ObjectRef<Engine::GameObject> newIcon;
    Engine::ObjectRef<ButtonBase> clickable;
    bool showDetailPopupByLongTap = false;
    int assetId = 0;
    int referenceId = 0;
    int eventId = 0;

    void Create(int type, int refId, int num, int talentLimit, int eventId);
    void Create(SpriteType type, const Logic::Reward& reward);
    void Create(Card& card, bool hideLock, bool isNew, bool showLevel);
    void CreateDummy();
    void SetScale(float scale);

    // The icon's button; added to the icon's object when the template has none.
    ButtonBase* Clickable();
    [[nodiscard]] bool ShowDetailPopupByLongTap() const { return showDetailPopupByLongTap; }
    void SetShowDetailPopupByLongTap(bool value);
    void ShowDetailPopup();

    // A 128 x 128 frame with the image, the count below, talent and level texts, the marks and a
    // press button.
    static void RegisterTemplate();

    static constexpr auto REFS = Engine::Refs(&Icon::IconIm, &Icon::count, &Icon::talent, &Icon::level,
                                              &Icon::cardLock, &Icon::newIcon, &Icon::clickable);
};
