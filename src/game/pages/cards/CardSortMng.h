#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/CardSortParam.h"

namespace Engine {
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Page::CardTop {

// The body of the order popup: the order toggles (one on), the filter toggles (on = shown) and
// the switch for all character filters.
class CardSortMng : public Engine::Copyable<CardSortMng, Engine::Behaviour> {
public:
    using SortCallback = std::function<void(CardOrdrType order, std::vector<CardSortParam::Filter> hidden)>;

    std::vector<Engine::ObjectRef<Engine::Toggle>> checkToggleList;
    Engine::ObjectRef<Engine::ToggleGroup> orderGourp;
    Engine::ObjectRef<Engine::Toggle> AllSort;

    // Shows `param` in the toggles (none: only the switch's listener is attached).
    void Create(const CardSortParam* param);
    // Reads the toggles: the first active order and the filter toggles that are off, as values.
    void Sort(const SortCallback& callback) const;
    // Every character toggle takes the switch's state; the switch's label follows it.
    void AllSortAction(bool isOn);

private:
    void SetAllSortLabel(bool isOn);
    bool _listening = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&CardSortMng::checkToggleList, &CardSortMng::orderGourp, &CardSortMng::AllSort);
};

}  // namespace Page::CardTop
