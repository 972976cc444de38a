/*
 * Moves the list's order and filters between a CardSortParam and the toggles of the order popup.
 * Create writes the record into the toggles, the player changes them, and Sort reads them back and
 * hands the choice to a callback; no cards are sorted here. Each toggle's meaning comes from the
 * CardSortToggle on its game object, and toggles without one are skipped. The record lists what is
 * hidden, while a toggle that is on means shown, so both directions invert.
 */
#include "pages/cards/CardSortMng.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "pages/cards/CardSortToggle.h"

namespace Page::CardTop {
namespace {

// Null for a missing toggle as well as for one without the component, so callers need only test
// the entry.
const CardSortToggle* EntryOf(const Engine::Toggle* toggle) {
    return toggle ? toggle->GetGameObject()->GetComponent<CardSortToggle>() : nullptr;
}

}  // namespace

void CardSortMng::Create(const CardSortParam* param) {
    auto* all = AllSort.Get();
    // The flag keeps a repeated Create from attaching a second listener.
    if (all && !_listening) {
        _listening = true;
        Engine::ObjectRef<CardSortMng> self(this);
        all->onValueChanged.AddListener([self](bool isOn) {
            if (auto* live = self.Get()) live->AllSortAction(isOn);
        });
    }
    if (!param) return;
    for (auto& ref : checkToggleList) {
        auto* toggle = ref.Get();
        const auto* entry = EntryOf(toggle);
        if (!entry) continue;
        // A listed entry means off: with {CHARA, 3} in sortList, the toggle of type CHARA and id 3
        // is switched off and unlisted ones on.
        const bool hidden = std::find(param->sortList.begin(), param->sortList.end(), entry->Entry()) !=
                            param->sortList.end();
        toggle->SetIsOnWithoutNotify(!hidden);
    }
    if (auto* group = orderGourp.Get()) {
        for (auto* toggle : group->GetGameObject()->GetComponentsInChildren<Engine::Toggle>(true)) {
            const auto* entry = EntryOf(toggle);
            // Toggles found below the group's object may belong to a different group; those are
            // left alone.
            if (toggle->Group() != group || !entry) continue;
            if (entry->order == param->order) toggle->SetIsOn(true);
        }
    }
    // Set without its listener: firing it would turn hidden character filters of the record back
    // on. The label still follows.
    if (all) {
        all->SetIsOnWithoutNotify(param->isAllSelected);
        SetAllSortLabel(param->isAllSelected);
    }
}

void CardSortMng::Sort(const SortCallback& callback) const {
    // RARITY stands when there is no group, no active toggle or no entry on it.
    CardOrdrType order = CardOrdrType::RARITY;
    if (auto* group = orderGourp.Get())
        if (const auto* entry = EntryOf(group->GetFirstActiveToggle())) order = entry->order;
    std::vector<CardSortParam::Filter> hidden;
    for (const auto& ref : checkToggleList) {
        const auto* toggle = ref.Get();
        const auto* entry = EntryOf(toggle);
        if (entry && !toggle->IsOn()) hidden.push_back(entry->Entry());
    }
    if (callback) callback(order, std::move(hidden));
}

void CardSortMng::AllSortAction(bool isOn) {
    for (auto& ref : checkToggleList) {
        auto* toggle = ref.Get();
        const auto* entry = EntryOf(toggle);
        // Attribute toggles keep their state; the switch covers characters only.
        if (entry && entry->type == CardSortType::CHARA) toggle->SetIsOn(isOn);
    }
    SetAllSortLabel(isOn);
}

void CardSortMng::SetAllSortLabel(bool isOn) {
    if (auto* all = AllSort.Get())
        if (auto* label = all->GetGameObject()->GetComponentInChildren<Engine::Text>())
            label->SetText(isOn ? "全てはずす" : "全て入れる");
}

}  // namespace Page::CardTop
