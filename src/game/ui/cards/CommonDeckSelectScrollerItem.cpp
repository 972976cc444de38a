/*
 * Fills one page of the team picker with card icons. Initialize creates an icon in each slot once,
 * and SetData then blanks and refills those same icons whenever the page gets another team.
 */
#include "ui/cards/CommonDeckSelectScrollerItem.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/Card.h"
#include "ui/icon/Icon.h"

namespace Components::CommonDeckSelectScroller {

void CommonDeckSelectScrollerItem::Initialize(bool showMainSupportLabel) {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const auto& area : _iconAreaList) {
        if (!_iconPrefab || !area) continue;
        auto* made = Engine::Instantiate(_iconPrefab->GetGameObject(), area.Get());
        auto* icon = made ? made->GetComponent<Icon>() : nullptr;
        if (!icon) continue;
        made->SetActive(true);
        // Scales the icon from its native size to the slot: a native size twice _iconSize gives
        // 0.5.
        const float scale = _iconSize / Icon::SIZE;
        made->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        ResetCardIcon(*icon);
        _iconList.emplace_back(icon);
    }
    if (_mainSupportLabelArea) _mainSupportLabelArea->SetActive(showMainSupportLabel);
}

void CommonDeckSelectScrollerItem::SetData(const std::vector<std::shared_ptr<Card>>& cardList) {
    for (std::size_t i = 0; i < _iconList.size(); ++i) {
        auto* icon = _iconList[i].Get();
        if (!icon) continue;
        // Blanking comes first so that nothing of the previous team remains. With three cards,
        // icons 0 to 2 are filled and the others stay dummies, as does a slot whose card is null
        // or has no positive id.
        ResetCardIcon(*icon);
        if (i < cardList.size() && cardList[i] && cardList[i]->id > 0)
            icon->Create(*cardList[i], true, false, true);
    }
}

void CommonDeckSelectScrollerItem::ResetCardIcon(Icon& icon) {
    for (auto* image : icon.GetGameObject()->GetComponentsInChildren<Engine::Image>(true))
        image->SetSprite(nullptr);
    for (auto* text : icon.GetGameObject()->GetComponentsInChildren<Engine::Text>(true))
        text->SetText("");
    // Runs last, so the clearing above cannot wipe what the dummy sets.
    icon.CreateDummy();
}

}  // namespace Components::CommonDeckSelectScroller
