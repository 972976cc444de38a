#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Math/Vector.h"
#include "UI/EventInterfaces.h"

// Lets an item inside a vertical list take horizontal swipes itself and pass vertical drags on
// to the list: from `parentGo` up to the root, to every component that handles the event.
class SwapObjectDelegate : public Engine::Copyable<SwapObjectDelegate, Engine::Behaviour>,
                           public Engine::IInitializePotentialDragHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IDragHandler {
public:
    using SwapBegin = std::function<void(Engine::PointerEventData& eventData)>;
    using Swapping = std::function<void(Engine::PointerEventData& eventData)>;
    using SwapEnd = std::function<void(Engine::PointerEventData& eventData, float detalX)>;
    using ExeLongTap = std::function<void(Engine::Vector2 eventData)>;

    bool routeToParent = false;
    Engine::ObjectRef<Engine::GameObject> parentGo;
    float swapDistance = 0.0f;
    SwapBegin swapBegin;
    Swapping swapping;
    SwapEnd swapEnd;
    ExeLongTap exeLongTap;

    void SetParent(Engine::GameObject* parent) { parentGo = parent; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;

private:
    template <class F>
    void ToParents(Engine::PointerEventData& eventData, const F& function);

public:
    static constexpr auto REFS = Engine::Refs(&SwapObjectDelegate::parentGo);
};
