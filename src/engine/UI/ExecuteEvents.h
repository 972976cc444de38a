#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Guard.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "UI/EventInterfaces.h"
#include "UI/PointerEventData.h"

namespace Engine {

// A call of one handler method, carrying its interface and event data types.
template <class Handler, class Data, void (Handler::*Method)(Data&)>
struct EventFunction {
    using HandlerType = Handler;
    using DataType = Data;
    void operator()(Handler& handler, Data& data) const { (handler.*Method)(data); }
};

// Routing of one event to handler components, as the event system does it.
namespace ExecuteEvents {

inline constexpr EventFunction<IPointerEnterHandler, PointerEventData, &IPointerEnterHandler::OnPointerEnter>
    pointerEnterHandler{};
inline constexpr EventFunction<IPointerExitHandler, PointerEventData, &IPointerExitHandler::OnPointerExit>
    pointerExitHandler{};
inline constexpr EventFunction<IPointerDownHandler, PointerEventData, &IPointerDownHandler::OnPointerDown>
    pointerDownHandler{};
inline constexpr EventFunction<IPointerUpHandler, PointerEventData, &IPointerUpHandler::OnPointerUp>
    pointerUpHandler{};
inline constexpr EventFunction<IPointerClickHandler, PointerEventData, &IPointerClickHandler::OnPointerClick>
    pointerClickHandler{};
inline constexpr EventFunction<IInitializePotentialDragHandler, PointerEventData,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag>
    initializePotentialDrag{};
inline constexpr EventFunction<IBeginDragHandler, PointerEventData, &IBeginDragHandler::OnBeginDrag>
    beginDragHandler{};
inline constexpr EventFunction<IDragHandler, PointerEventData, &IDragHandler::OnDrag> dragHandler{};
inline constexpr EventFunction<IEndDragHandler, PointerEventData, &IEndDragHandler::OnEndDrag>
    endDragHandler{};
inline constexpr EventFunction<IDropHandler, PointerEventData, &IDropHandler::OnDrop> dropHandler{};
inline constexpr EventFunction<IScrollHandler, PointerEventData, &IScrollHandler::OnScroll> scrollHandler{};
inline constexpr EventFunction<ISelectHandler, BaseEventData, &ISelectHandler::OnSelect> selectHandler{};
inline constexpr EventFunction<IDeselectHandler, BaseEventData, &IDeselectHandler::OnDeselect>
    deselectHandler{};

namespace Detail {

// Behaviours receive events only while active and enabled; other components always.
template <class Handler>
bool ShouldSendTo(Handler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || component->IsDestroyPending()) return false;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) return behaviour->IsActiveAndEnabled();
    return component->GetGameObject() && component->GetGameObject()->ActiveInHierarchy();
}

template <class Handler>
std::vector<ObjectRef<Handler>> HandlersOf(const GameObject& go) {
    std::vector<ObjectRef<Handler>> out;
    for (Handler* handler : go.GetComponents<Handler>()) {
        if (ShouldSendTo(handler)) out.emplace_back(handler);
    }
    return out;
}

}  // namespace Detail

template <class Handler>
[[nodiscard]] bool CanHandleEvent(const GameObject* go) {
    if (!go) return false;
    for (Handler* handler : go->GetComponents<Handler>()) {
        if (Detail::ShouldSendTo(handler)) return true;
    }
    return false;
}

// Calls `function` on every enabled component of `target` implementing Handler, in component
// order. The list is taken before the first call; a handler destroyed or disabled by an earlier
// one is skipped. An exception from one handler is logged and the others still run.
// True when at least one handler was called.
template <class Handler, class Data, class Function>
bool Execute(GameObject* target, Data& data, Function&& function) {
    if (!target || target->IsDestroyPending()) return false;
    auto handlers = Detail::HandlersOf<Handler>(*target);
    bool handled = false;
    for (auto& ref : handlers) {
        Handler* handler = ref.Get();
        if (!handler || !Detail::ShouldSendTo(handler)) continue;
        handled = true;
        RunGuarded("an event handler", [&] { function(*handler, data); });
    }
    return handled;
}

template <class F, class = typename F::HandlerType>
bool Execute(GameObject* target, typename F::DataType& data, const F& function) {
    return Execute<typename F::HandlerType>(target, data, function);
}

// The object itself or its nearest ancestor with an enabled Handler, else null.
template <class Handler>
[[nodiscard]] GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go;) {
        if (CanHandleEvent<Handler>(go)) return go;
        Transform* parent = go->GetTransform()->Parent();
        go = parent ? parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Executes on the first object from `root` up its parents that handles the event; returns it.
template <class Handler, class Data, class Function>
GameObject* ExecuteHierarchy(GameObject* root, Data& data, Function&& function) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (!target) return nullptr;
    Execute<Handler>(target, data, std::forward<Function>(function));
    return target;
}

template <class F, class = typename F::HandlerType>
GameObject* ExecuteHierarchy(GameObject* root, typename F::DataType& data, const F& function) {
    return ExecuteHierarchy<typename F::HandlerType>(root, data, function);
}

}  // namespace ExecuteEvents
}  // namespace Engine
