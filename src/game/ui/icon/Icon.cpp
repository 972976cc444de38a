/*
 * Fills and builds the square asset icon. Each Create form records which asset the icon stands
 * for, asks IconMaker for the image and switches its own labels and marks; the recorded ids later
 * decide which detail popup a long tap opens. RegisterTemplate hands BuildIcon to the template
 * registry, and BuildIcon creates the objects and wires them to the Icon's references. Without an
 * installed widget facade no image is set and no popup opens.
 */
#include "ui/icon/Icon.h"

#include <algorithm>

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/WidgetFacade.h"
#include "ui/icon/IconMaker.h"
#include "ui/popup/AssetPopups.h"

namespace {

using AssetType = Zelvin::Game::EnumList::AssetType;

void ShowText(const Engine::ObjectRef<Engine::Text>& ref, bool show, const std::string& value = {}) {
    auto* text = ref.Get();
    if (!text) return;
    // The text is set only when showing; a hidden label keeps its old string.
    if (show) text->SetText(value);
    text->GetGameObject()->SetActive(show);
}

void ShowObject(const Engine::ObjectRef<Engine::GameObject>& ref, bool show) {
    if (auto* go = ref.Get()) go->SetActive(show);
}

}  // namespace

void Icon::Create(int type, int refId, int num, int talentLimit, int eventIdValue) {
    assetId = type;
    referenceId = refId;
    eventId = eventIdValue;
    IconMaker::MakeIcon(type, std::to_string(refId), IconIm.Get());
    ShowText(count, num != 0, Engine::Format("×{0}", num));
    // A zero limit leaves the talent label as it is, whereas a zero count hides the count label.
    if (talentLimit != 0) ShowText(talent, true, Engine::Format("+{0}", talentLimit));
}

void Icon::Create(SpriteType type, const Logic::Reward& reward) {
    assetId = reward.assetId;
    referenceId = reward.referenceId;
    eventId = reward.eventId;
    // The caller chooses the sprite type here, so even a card reward goes through the general
    // image name lookup.
    IconMaker::MakeIcon(type, reward.assetId, reward.referenceId, IconIm.Get());
    ShowText(count, reward.assetNumber != 0, Engine::Format("×{0}", reward.assetNumber));
}

void Icon::Create(Card& card, bool hideLock, bool isNew, bool showLevel) {
    assetId = static_cast<int>(AssetType::CARD);
    referenceId = card.masterId;
    // Cards draw by their image id, while referenceId keeps the master id that the introduction
    // popup is given. The count label and eventId stay untouched.
    IconMaker::MakeIcon(assetId, card.CardImageId(), IconIm.Get());
    ShowText(talent, card.talent != 0, Engine::Format("+{0}", card.talent));
    ShowText(level, showLevel, Engine::Format("Lv.{0}", card.Level()));
    // Only a SELF entry shows the lock; other lock types in the list do not.
    const bool selfLock = std::ranges::find(card.cardLockList, Zelvin::Game::EnumList::LockType::SELF) !=
                          card.cardLockList.end();
    ShowObject(cardLock, !hideLock && selfLock);
    ShowObject(newIcon, isNew);
}

void Icon::CreateDummy() {
    // With the ids cleared, a long tap no longer refers to the asset shown before.
    assetId = 0;
    referenceId = 0;
    if (auto* facade = Components::IWidgetFacade::Installed(); facade && IconIm.Get())
        facade->SetDummySprite(SpriteType::CardS, IconIm.Get());
}

void Icon::SetScale(float scale) {
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

ButtonBase* Icon::Clickable() {
    // A cached button is returned as it is; one found or added below is initialised and then
    // cached.
    if (auto* button = clickable.Get()) return button;
    auto* button = GetGameObject()->GetComponent<ButtonBase>();
    if (!button) button = GetGameObject()->AddComponent<ButtonBase>();
    button->Initialize();
    clickable = button;
    return button;
}

void Icon::SetShowDetailPopupByLongTap(bool value) {
    // An unchanged value returns before Clickable is called, so switching off what was never on
    // adds no button.
    if (value == showDetailPopupByLongTap) return;
    showDetailPopupByLongTap = value;
    auto* button = Clickable();
    // Clears every long-tap listener on the button, including ones added elsewhere, so repeated
    // switching never stacks popups.
    button->onLongTap.RemoveAllListeners();
    if (!value) return;
    button->animationParam = ButtonBase::animationList::none;
    Engine::ObjectRef<Icon> self = this;
    button->onLongTap.AddListener([self] {
        if (auto* icon = self.Get()) icon->ShowDetailPopup();
    });
}

void Icon::ShowDetailPopup() {
    // Checked at the tap rather than when the listener is added, so long taps work again once the
    // tutorial is over.
    if (LocalData::User && LocalData::User->IsTutorial()) return;
    auto* facade = Components::IWidgetFacade::Installed();
    if (!facade) return;
    if (static_cast<AssetType>(assetId) == AssetType::CARD) {
        facade->ShowCardIntroductionPopup(referenceId);
        return;
    }
    // Asset types outside the displayable set are ignored without any message.
    if (Components::AssetDetailPopup::displayableAssetTypes.contains(static_cast<AssetType>(assetId)))
        facade->ShowAssetDetailPopup(assetId, referenceId, eventId);
}

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

using TemplateParts::Box;

Engine::Text* Caption(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                      int fontSize, Color color, Engine::TextAnchor align) {
    auto* text = Box(parent, name, anchor, position, size)->AddComponent<Engine::Text>();
    text->fontSize = fontSize;
    text->alignment = align;
    text->SetColor(color);
    // Captions must not catch the press meant for the button on the icon's root.
    text->raycastTarget = false;
    return text;
}

void BuildIcon(GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    // The size can only be set on a RectTransform, so a root without one gets it here.
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta({Icon::SIZE, Icon::SIZE});
    root.AddComponent<Engine::Image>()->SetColor({0.98f, 0.9f, 0.93f, 1.0f});
    auto* image = Box(root, "IconImage", {0.5f, 0.5f}, {0.0f, 0.0f}, {118.0f, 118.0f});
    auto* im = image->AddComponent<Engine::Image>();
    im->SetColor({0.8f, 0.72f, 0.86f, 1.0f});
    im->raycastTarget = false;
    auto* count = Caption(root, "Count", {1.0f, 0.0f}, {-50.0f, 16.0f}, {96.0f, 28.0f}, 22, Color::white(),
                          Engine::TextAnchor::MiddleRight);
    auto* talent = Caption(root, "Talent", {0.0f, 1.0f}, {34.0f, -16.0f}, {64.0f, 26.0f}, 20,
                           Palette::TALENT_GOLD, Engine::TextAnchor::MiddleLeft);
    auto* level = Caption(root, "Level", {0.0f, 0.0f}, {44.0f, 16.0f}, {84.0f, 26.0f}, 20, Color::white(),
                          Engine::TextAnchor::MiddleLeft);
    auto* lock = Box(root, "Lock", {1.0f, 1.0f}, {-18.0f, -18.0f}, {28.0f, 28.0f});
    lock->AddComponent<Engine::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1.0f});
    auto* fresh = Box(root, "New", {0.0f, 1.0f}, {26.0f, -14.0f}, {48.0f, 22.0f});
    fresh->AddComponent<Engine::Image>()->SetColor({0.95f, 0.25f, 0.3f, 1.0f});
    Caption(*fresh, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 22.0f}, 14, Color::white(),
            Engine::TextAnchor::MiddleCenter)
        ->SetText("NEW");
    auto* button = root.AddComponent<ButtonBase>();
    auto* icon = root.AddComponent<Icon>();
    icon->IconIm = im;
    icon->count = count;
    icon->talent = talent;
    icon->level = level;
    icon->cardLock = lock;
    icon->newIcon = fresh;
    icon->clickable = button;
    // Optional parts start hidden, so on a fresh icon a part that the chosen Create form does not
    // touch stays off.
    count->GetGameObject()->SetActive(false);
    talent->GetGameObject()->SetActive(false);
    level->GetGameObject()->SetActive(false);
    lock->SetActive(false);
    fresh->SetActive(false);
}

}  // namespace

void Icon::RegisterTemplate() {
    Engine::Templates::Register(std::string(TEMPLATE), BuildIcon);
}
