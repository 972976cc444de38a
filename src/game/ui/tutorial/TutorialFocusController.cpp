/*
 * Points the player at one object of the page for a talk row. StartAction finds the object in the
 * manager's focusObjectList and, by focus type, narrows the hole onto it, shows a copy of it, or
 * hides it or its copy and closes the hole. Narrowing runs as the tween held in _sequence, which
 * the base class skips on a tap and pauses with the app. Zoom copies go into the manager's cache,
 * and the manager destroys them when it resets.
 */
#include "ui/tutorial/TutorialFocusController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Math/Quaternion.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Components::Tutorial {
namespace {

Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

FocusType TutorialFocusController::ParseFocusType(const std::string& text) {
    if (text == "mask2") return FocusType::MASK2;
    if (text == "zoom") return FocusType::ZOOM;
    if (text == "zoomHide") return FocusType::ZOOM_HIDE;
    if (text == "maskHide") return FocusType::MASK_HIDE;
    return FocusType::MASK;
}

Engine::Vector3 TutorialFocusController::WorldCentre(const Engine::GameObject& object) {
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        const auto world = rect->WorldRect();
        const auto centre = world.center();
        return {centre.x, centre.y, rect->Position().z};
    }
    return object.GetTransform()->Position();
}

void TutorialFocusController::Start() {
    TakeRects();
    Reset();
}

void TutorialFocusController::TakeRects() {
    _maskCanvasRect = RectOf(_maskCanvas.Get());
    _clipRect = RectOf(_clip.Get());
    _clipRectEffect = RectOf(_clipEffect.Get());
}

void TutorialFocusController::StartAction(const TutorialEventData& eventData, Callback callback) {
    BeginPart(std::move(callback));
    if (!_clipRect) TakeRects();
    auto* manager = TutorialManager::Instance();
    // Rows count focus objects from 1, so 0 means no focus: it becomes -1 here and the part is
    // finished at once, as it is for a number past the end of the list.
    const int index = eventData.focusIndex - 1;
    if (!manager || index < 0 || index >= static_cast<int>(manager->focusObjectList.size())) {
        MarkComplete();
        return;
    }
    auto* object = manager->focusObjectList[static_cast<std::size_t>(index)].Get();
    switch (eventData.focusType) {
        case FocusType::MASK:
            MaskFocus(object, true);
            break;
        case FocusType::MASK2:
            MaskFocus(object, false);
            break;
        // Zoom starts no tween and does not mark the part finished: a first tap does that, and the
        // next one calls back.
        case FocusType::ZOOM:
            Zoom(object);
            break;
        case FocusType::ZOOM_HIDE:
            if (index < static_cast<int>(manager->zoomObjectCacheList.size()))
                if (auto* copy = manager->zoomObjectCacheList[static_cast<std::size_t>(index)].Get())
                    copy->SetActive(false);
            Reset();
            break;
        case FocusType::MASK_HIDE:
            if (object) object->SetActive(false);
            Reset();
            break;
    }
}

void TutorialFocusController::Zoom(Engine::GameObject* object) {
    auto* manager = TutorialManager::Instance();
    if (!object || !_raycastMask || !manager) return;
    auto* copy = Engine::Instantiate(object, _raycastMask->GetTransform(), false);
    if (!copy) return;
    copy->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform()->SetLocalRotation(Engine::Quaternion::identity());
    // The copy is only shown: it must not be pressed in place of the real one.
    for (auto* button : copy->GetComponentsInChildren<ButtonBase>(true))
        Engine::Object::DestroyImmediate(button);
    // Cached so that a later zoomHide row can hide the copy and a manager reset can destroy it.
    manager->zoomObjectCacheList.emplace_back(copy);
}

void TutorialFocusController::MaskFocus(Engine::GameObject* object, bool effect) {
    auto* clip = _clipRect.Get();
    if (!object || !clip) {
        MarkComplete();
        return;
    }
    _clip->SetActive(true);
    if (_clipEffect) _clipEffect->SetActive(false);
    const auto centre = WorldCentre(*object);
    Engine::Vector2 size{};
    if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
        // The world size has to be turned into the units of the clip's parent, because SizeDelta
        // is local. An object 2 units wide under a parent scale of 0.01 gives 200, and the margin
        // makes the hole 210. A zero scale would divide by zero, so the world size is then used as
        // it is.
        const auto world = rect->WorldRect().size();
        const auto* parent = clip->Parent();
        const auto scale = parent ? parent->LossyScale() : Engine::Vector3{1.0f, 1.0f, 1.0f};
        size = {scale.x != 0.0f ? world.x / scale.x : world.x, scale.y != 0.0f ? world.y / scale.y : world.y};
    }
    const Engine::Vector2 target{size.x * HOLE_MARGIN, size.y * HOLE_MARGIN};
    // The hole starts at the world origin with the size of the whole mask canvas, so that it is
    // seen closing in from the full screen.
    clip->SetPosition({0.0f, 0.0f, clip->Position().z});
    if (auto* canvas = _maskCanvasRect.Get()) clip->SetSizeDelta(canvas->GetRect().size());
    if (auto* frame = _clipRectEffect.Get()) frame->SetSizeDelta(target);
    // An earlier focus may still be running; two tweens must not drive the same rectangle.
    _sequence.Kill();
    auto sequence = Platform::Tween::Tweens::NewSequence();
    sequence.Append(Platform::Tween::SizeDelta(clip, target, _speed));
    sequence.Join(Platform::Tween::Move(clip, {centre.x, centre.y, clip->Position().z}, _speed));
    Engine::ObjectRef<TutorialFocusController> self(this);
    // A tap that skips the tween does not run this action: Update has then already marked the part
    // finished, and the effect frame stays hidden.
    sequence.OnComplete([self, effect] {
        auto* live = self.Get();
        if (!live) return;
        live->MarkComplete();
        if (effect && live->_clipEffect) live->_clipEffect->SetActive(true);
    });
    _sequence = sequence;
}

void TutorialFocusController::Reset() {
    _sequence.Kill();
    if (_clip) _clip->SetActive(false);
    if (_clipEffect) _clipEffect->SetActive(false);
}

}  // namespace Components::Tutorial
