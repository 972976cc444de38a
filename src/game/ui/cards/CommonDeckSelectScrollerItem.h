/*
 * Declares the page cell of the team picker, whose slots and icon model are set by the template
 * builder and whose icons are made at run time.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class Card;
class Icon;

namespace Components::CommonDeckSelectScroller {

// One page of the team picker: the team's five card icons, left to right.
class CommonDeckSelectScrollerItem
    : public Engine::Copyable<CommonDeckSelectScrollerItem, Platform::Scroller::CellView> {
public:
    static constexpr int DISPLAY_CARD_ICON_NUM = 5;

    Engine::ObjectRef<Icon> _iconPrefab;
    std::vector<Engine::ObjectRef<Engine::Transform>> _iconAreaList;
    // Edge length that an icon is scaled to; the picker's builder replaces this default with 88.
    float _iconSize = 96.0f;
    // Filled by Initialize in slot order; SetData puts card i into entry i.
    std::vector<Engine::ObjectRef<Icon>> _iconList;
    Engine::ObjectRef<Engine::GameObject> _mainSupportLabelArea;
    // Keeps a repeated Initialize from adding a second set of icons.
    bool _isInitialized = false;

    void Initialize(bool showMainSupportLabel);
    void SetData(const std::vector<std::shared_ptr<Card>>& cardList);
    void ResetCardIcon(Icon& icon);

    static constexpr auto REFS =
        Engine::Refs(&CommonDeckSelectScrollerItem::_iconPrefab, &CommonDeckSelectScrollerItem::_iconAreaList,
                     Engine::RunTime(&CommonDeckSelectScrollerItem::_iconList),
                     &CommonDeckSelectScrollerItem::_mainSupportLabelArea);
};

}  // namespace Components::CommonDeckSelectScroller
