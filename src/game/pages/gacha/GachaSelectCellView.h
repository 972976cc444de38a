#pragma once

#include <functional>

#include "Core/Object.h"
#include "Scroller/CellView.h"

namespace Engine {
class Image;
}
class ButtonBase;

namespace Page::Gacha {

// One logo of the gacha carousel; a tap runs its action (a jump to it).
class GachaSelectCellView : public Engine::Copyable<GachaSelectCellView, Platform::Scroller::CellView> {
public:
    using Action = std::function<void()>;

    Engine::ObjectRef<Engine::Image> _logoImage;
    Engine::ObjectRef<ButtonBase> _button;
    Action _action;
    int _gachaId = 0;

    // Keeps the action and loads the gacha's logo (a failed load keeps the picture it has).
    void SetData(int gachaId, Action action);
    void OnClick();

protected:
    void Awake() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaSelectCellView::_logoImage, &GachaSelectCellView::_button);
};

}  // namespace Page::Gacha
