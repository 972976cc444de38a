/*
 * Shows how many jewels the play has collected, on the HUD board and in a popup. Both read the
 * item list of `InGameState` and add up `number` themselves, so no total is cached here. The board
 * recounts when the state fires `UpdatedState`; the popup counts once, when `Initialize` clones a
 * row per jewel of the master.
 */
#include "pages/practice/JewelBoard.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/IconMaker.h"
#include "pages/practice/InGameState.h"

namespace {

constexpr const char* JEWEL_TYPE = "Jewel";

}  // namespace

void JewelBoard::Start() {
    auto& state = InGameState::instance();
    // The list lives in the shared state, so points left by an earlier board must go before this
    // one adds its own.
    state.JewelUIPositionList.clear();
    for (const auto& point : _jewelDropPointList)
        if (auto* go = point.Get()) state.JewelUIPositionList.push_back(go->GetTransform()->Position());
    Engine::ObjectRef<JewelBoard> self(this);
    _stateToken = state.UpdatedState.AddListener([self] {
        if (auto* live = self.Get()) live->UpdateJewel();
    });
    UpdateJewel();
}

void JewelBoard::OnDestroy() {
    // Asks first, so that teardown does not call `instance()` when the state is already gone.
    if (InGameState::HasInstance()) InGameState::instance().UpdatedState.RemoveListener(_stateToken);
}

void JewelBoard::UpdateJewel() {
    auto items = InGameState::instance().ItemList();
    for (std::size_t i = 0; i < _jewelCountList.size(); ++i) {
        int sum = 0;
        // Slot 0 sums attribute 1: two such items with numbers 2 and 3 show "5", and no match
        // shows "0".
        for (auto& item : items)
            if (item.Master().attribute == static_cast<int>(i) + 1) sum += item.number;
        if (auto* text = _jewelCountList[i].Get()) text->SetText(std::to_string(sum));
    }
}

void DropJewelPopupItem::Initialize(int id) {
    if (auto* icon = _icon.Get())
        AC::SetSprite(Zelvin::Game::EnumList::SpriteType::Icon,
                      IconMaker::GetImageName(static_cast<int>(Zelvin::Game::EnumList::AssetType::ITEM), id),
                      icon);
    int sum = 0;
    for (const auto& item : InGameState::instance().ItemList())
        if (item.itemId == id) sum += item.number;
    if (auto* count = _count.Get()) count->SetText("×" + std::to_string(sum));
}

void DropJewelPopup::Initialize() {
    auto* base = _baseItem.Get();
    auto* grid = _grid.Get();
    if (!base || !grid) return;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::item->FindByType(JEWEL_TYPE)) {
        auto* go = Engine::Instantiate(base->GetGameObject(), grid->GetTransform());
        go->SetActive(true);
        go->GetComponent<DropJewelPopupItem>()->Initialize(row.id);
    }
    // Clones are switched on one by one above, so they show even when the base is already off from
    // an earlier call.
    base->GetGameObject()->SetActive(false);
}
