/*
 * Holds the small steps the recovery popups share: null-tolerant setters for texts and images, the
 * confirm popup, chained tab handlers and the item icon. Missing targets are skipped quietly, so a
 * body with an unset reference still fills its other parts.
 */
#include "ui/recovery/RecoveryParts.h"

#include "Core/Transform.h"
#include "Text/Format.h"
#include "ui/PopupTab.h"
#include "ui/icon/Icon.h"
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"

namespace Components {

namespace RecoveryParts {

void SetText(const Engine::ObjectRef<Engine::Text>& ref, const std::string& value) {
    if (auto* text = ref.Get()) text->SetText(value);
}

void ShowKindImage(const Engine::ObjectRef<Engine::Image>& image,
                   const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, RecoveryKind mode) {
    // BP takes the second sprite and any other kind the first; a list too short for the index
    // leaves the image unchanged.
    const std::size_t index = mode == RecoveryKind::BP ? 1 : 0;
    if (auto* im = image.Get(); im && index < sprites.size()) im->SetSprite(sprites[index]);
}

std::string Title(RecoveryKind mode) {
    return Engine::Format("{0}回復", RecoveryRules::Name(mode));
}

void ShowRecoveryConfirm(Engine::Transform* parent, const std::string& confirmTemplate, RecoveryKind mode,
                         int userCount, int point, PopupTypes::Size size) {
    PopupOptions options;
    options.okButtonTitle = "OK";
    options.size = size;
    if (auto* body = OpenBodyPopup<ApBpRecoveryConfirmPopup>(parent, Title(mode), confirmTemplate, options))
        body->Create(mode, userCount, point);
}

void AddTabAction(PopupTab* tab, std::function<void(int)> action) {
    if (!tab) return;
    // The old handler moves into the new closure and runs first. Registering A and then B gives
    // one handler that calls A(index), then B(index).
    auto previous = std::move(tab->tabActionDelegete);
    tab->tabActionDelegete = [previous = std::move(previous), action = std::move(action)](int index) {
        if (previous) previous(index);
        action(index);
    };
}

void FillItemIcon(Engine::GameObject* frame, const RecoveryItem& item) {
    if (!frame) return;
    // An icon already under the frame is reused, so refilling a row does not pile up icons.
    auto* icon = frame->GetComponentInChildren<Icon>(true);
    if (!icon) {
        auto* go = Engine::Instantiate(Icon::TEMPLATE, frame->GetTransform());
        if (!go) return;
        go->GetTransform()->SetSiblingIndex(0);
        icon = go->GetComponent<Icon>();
    }
    if (!icon) return;
    // A nonzero event id alone decides the type: eventId 0 gives ITEM, eventId 7 gives EventItem.
    const auto type = item.eventId != 0 ? Zelvin::Game::EnumList::AssetType::EventItem
                                        : Zelvin::Game::EnumList::AssetType::ITEM;
    icon->Create(static_cast<int>(type), item.id, 0, 0, 0);
}

}  // namespace RecoveryParts

}  // namespace Components
