/*
 * Carries a carousel item's rectangle from holder to holder and brings it back to the holder's
 * origin. Attaching changes the parent but not the place on screen, so an item handed over by
 * PassFrom usually starts away from the origin. SetDistance moves it during a drag, and Sync
 * either resets it at once or lets Update close the gap frame by frame.
 */
#include "ui/slider/SlideItemPositionHolder.h"

#include "Time/Time.h"

namespace Zelvin::Game::UI::Slider {

namespace {

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void SlideItemPositionHolder::Attach(Engine::RectTransform* attachObj) {
    _attached = attachObj;
    if (!attachObj) return;
    auto scale = attachObj->LocalScale();
    attachObj->SetParent(GetTransform(), true);
    // Re-parenting with the world place kept can rewrite the local scale, so the saved one is put
    // back.
    attachObj->SetLocalScale(scale);
}

void SlideItemPositionHolder::AttachToBoundary(Engine::RectTransform* boundary) {
    _boundary = boundary;
    auto local = GetTransform()->LocalPosition();
    GetTransform()->SetParent(boundary, false);
    GetTransform()->SetLocalPosition(local);
}

void SlideItemPositionHolder::PassFrom(SlideItemPositionHolder& src) {
    auto* item = src.Get();
    // The source lets go first, so the item is not held by two places at once; an empty source
    // leaves this holder empty too.
    src.Detach();
    Attach(item);
}

Engine::Vector2 SlideItemPositionHolder::DistanceFromHolder() const {
    if (auto* item = _attached.Get()) return Flat(item->LocalPosition());
    // An empty holder answers with the last point given to SetDistance; Sync and Update do not
    // refresh that value.
    return _lastAttachedDistance;
}

Engine::Vector2 SlideItemPositionHolder::DistanceFromHolder(Engine::Vector2 target) const {
    auto own = Flat(GetTransform()->LocalPosition());
    return {target.x - own.x, target.y - own.y};
}

void SlideItemPositionHolder::SetDistance(Engine::Vector2 point) {
    _lastAttachedDistance = point;
    if (auto* item = _attached.Get()) item->SetLocalPosition({point.x, point.y, 0.0f});
}

void SlideItemPositionHolder::MoveDistance(Engine::Vector2 delta) {
    auto now = DistanceFromHolder();
    SetDistance({now.x + delta.x, now.y + delta.y});
}

void SlideItemPositionHolder::Sync(bool forceSet) {
    auto* item = _attached.Get();
    if (!item) return;
    if (forceSet || _syncSpeed <= 0.0f) {
        _syncing = false;
        item->SetLocalPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    _syncing = true;
}

void SlideItemPositionHolder::Update() {
    if (!_syncing) return;
    auto* item = _attached.Get();
    if (!item) {
        _syncing = false;
        return;
    }
    auto at = Flat(item->LocalPosition());
    float length = at.magnitude();
    float step = _syncSpeed * Engine::Time::DeltaTime();
    // This also catches a length of 0, which would otherwise be a divisor below. At speed 1200 and
    // a frame of 1/60 s the step is 20, so an item 50 away goes to 30, then 10, then 0.
    if (length <= step) {
        item->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _syncing = false;
        return;
    }
    float keep = (length - step) / length;
    item->SetLocalPosition({at.x * keep, at.y * keep, 0.0f});
}

bool SlideItemPositionHolder::OutOfBoundary() const {
    auto* item = _attached.Get();
    auto* boundary = _boundary.Get();
    // No item counts as outside, while no boundary counts as inside.
    if (!item) return true;
    if (!boundary) return false;
    auto own = Flat(GetTransform()->LocalPosition());
    auto pos = Flat(item->LocalPosition());
    auto rect = item->GetRect();
    auto area = boundary->GetRect();
    Engine::Vector2 low{own.x + pos.x + rect.xMin(), own.y + pos.y + rect.yMin()};
    Engine::Vector2 high{own.x + pos.x + rect.xMax(), own.y + pos.y + rect.yMax()};
    return !(area.Contains(low) || area.Contains(high));
}

}  // namespace Zelvin::Game::UI::Slider
