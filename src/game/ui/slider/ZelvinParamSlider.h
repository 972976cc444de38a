#pragma once

#include <any>
#include <typeindex>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/slider/ZelvinSliderBase.h"

namespace Zelvin::Game::UI::Slider {

// One recycled view of a parameter carousel.
class SlidableItemBase : public Engine::Behaviour {
public:
    // The exact type of the parameters this view shows.
    [[nodiscard]] virtual std::type_index ParamType() const = 0;
    // Shows `t`; `positionOffset` is the view's place relative to the current item.
    virtual void initializeWith(const std::any& t, int positionOffset) = 0;
    // The parameter this view showed left the row.
    virtual void dispose() {}
    [[nodiscard]] virtual bool isInitialized() const = 0;
    [[nodiscard]] virtual int itemPositionOffset() const = 0;
    virtual void itemPositionOffset(int offset) = 0;
};

// A view over parameters of type T; concrete views provide initializeWithT.
template <class T>
class TypedSlidableItemBase : public SlidableItemBase {
public:
    int _itemPositionOffset = 0;

    [[nodiscard]] std::type_index ParamType() const override { return typeid(T); }
    // A value of another type is an error (std::bad_any_cast).
    void initializeWith(const std::any& t, int positionOffset) override {
        _itemPositionOffset = positionOffset;
        initializeWithT(std::any_cast<const T&>(t));
    }
    [[nodiscard]] bool isInitialized() const override { return true; }
    [[nodiscard]] int itemPositionOffset() const override { return _itemPositionOffset; }
    void itemPositionOffset(int offset) override { _itemPositionOffset = offset; }

    virtual void initializeWithT(const T& t) = 0;
};

// A carousel over a list of parameters shown through a few views, one per holder: the view that
// leaves at one end shows the parameter that enters at the other. Not copied: its pools and row
// are built at Initialize.
class ZelvinParamSliderBase : public ZelvinSliderBase<SlidableItemBase> {
public:
    // The view copied for each holder; it stays hidden.
    Engine::ObjectRef<SlidableItemBase> _itemTemplate;
    Engine::ObjectRef<Engine::RectTransform> _touchMask;

    // Ignored unless `param`'s exact type is the template view's ParamType.
    void AddParam(std::any param);
    // None when there are no parameters.
    [[nodiscard]] const std::any* currentParam() const { return Param(current); }
    [[nodiscard]] int ParamCount() const { return static_cast<int>(_paramPool.size()); }

    Engine::RectTransform* objToRectTrs(SlidableItemBase* item) override {
        return item ? item->GetTransform()->AsRect() : nullptr;
    }
    int GetItemIndex(int offset, int add) override;
    void InitializeItemPool(bool isRing) override;
    void StartDraw(int startEntry, float syncSpeedMultiplier) override;
    void OnIndexChanged(bool isBack) override;

private:
    [[nodiscard]] bool HasParam(int idx) const;
    [[nodiscard]] const std::any* Param(int idx) const;
    void Show(SlideItemPositionHolder& holder, SlidableItemBase& view, int paramIndex, int offset);

    std::vector<std::any> _paramPool;
    bool _paramRing = false;
};

class ZelvinParamSlider : public ZelvinParamSliderBase {};

}  // namespace Zelvin::Game::UI::Slider
