#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/EventInterfaces.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Gacha {

// Snaps the carousel itself (the list's own snapping is off): once a drag ends slowly enough, or
// once the coasting list slows down below the threshold away from its end.
class GachaSelectSnapController : public Engine::Copyable<GachaSelectSnapController, Engine::Behaviour>,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IEndDragHandler {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    bool _scrolling = false;
    bool _touched = false;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;

public:
    static constexpr auto REFS = Engine::Refs(&GachaSelectSnapController::_scroller);
};

}  // namespace Page::Gacha
