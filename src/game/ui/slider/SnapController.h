#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/Scroller.h"
#include "UI/EventInterfaces.h"

namespace Zelvin::Game::UI::Slider {

// Snapping rules for the recycling scroll list on the same object: a slow release snaps at
// once; a fling snaps once it has carried the list further than most of a screen.
class SnapController : public Engine::Copyable<SnapController, Engine::Behaviour>,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler {
public:
    // Of the visible size, the distance a fling runs before it snaps.
    static constexpr float FLING_SHARE = 0.85f;

    float _scrollRectDecelerationRate = 30.0f;
    float _snapVelocityThreshold = 100.0f;
    Platform::Tween::Ease _snapTweenType = Platform::Tween::Ease::Linear;
    float _snapTweenTime = 0.2f;

    void OnBeginDrag(Engine::PointerEventData&) override { _touching = true; }
    void OnEndDrag(Engine::PointerEventData&) override;

    [[nodiscard]] bool Touching() const { return _touching; }
    [[nodiscard]] bool Scrolling() const { return _scrolling; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScrolled(Platform::Scroller::Scroller& scroller);
    void OnScrollingChanged(Platform::Scroller::Scroller& scroller, bool scrolling);

    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    float _position = 0.0f;
    bool _touching = false;
    bool _scrolling = false;
    Engine::ListenerToken _scrolledToken = 0;
    Engine::ListenerToken _scrollingToken = 0;
};

}  // namespace Zelvin::Game::UI::Slider
