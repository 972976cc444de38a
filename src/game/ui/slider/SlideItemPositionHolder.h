#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/RectTransform.h"
#include "Math/Vector.h"

namespace Zelvin::Game::UI::Slider {

// One place of a carousel's row: holds one item's rectangle and brings it to rest on itself.
class SlideItemPositionHolder : public Engine::Copyable<SlideItemPositionHolder, Engine::Behaviour> {
public:
    static constexpr float DEFAULT_SYNC_SPEED = 1200.0f;

    Engine::ObjectRef<Engine::RectTransform> _boundary;
    Engine::ObjectRef<Engine::RectTransform> _attached;
    Engine::Vector2 _lastAttachedDistance{};
    float _syncSpeed = DEFAULT_SYNC_SPEED;

    [[nodiscard]] bool HasObject() const { return _attached.Get() != nullptr; }
    // Re-parents the item under this holder keeping its place on screen and its local scale.
    void Attach(Engine::RectTransform* attachObj);
    void Detach() { _attached.Reset(); }
    void AttachToBoundary(Engine::RectTransform* boundary);
    void PassFrom(SlideItemPositionHolder& src);
    void PassTo(SlideItemPositionHolder& dst) { dst.PassFrom(*this); }
    [[nodiscard]] Engine::Vector2 DistanceFromHolder() const;
    [[nodiscard]] Engine::Vector2 DistanceFromHolder(Engine::Vector2 target) const;
    void SetDistance(Engine::Vector2 point);
    void MoveDistance(Engine::Vector2 delta);
    void ResetDistanceFromNowPoint() { SetDistance(DistanceFromHolder()); }
    // Brings the item to rest: at once when forced (or with no speed), else gliding.
    void Sync(bool forceSet);
    [[nodiscard]] bool IsSyncing() const { return _syncing; }
    [[nodiscard]] bool OutOfBoundary() const;
    [[nodiscard]] Engine::RectTransform* Get() const { return _attached.Get(); }

protected:
    void Update() override;

private:
    bool _syncing = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&SlideItemPositionHolder::_boundary, &SlideItemPositionHolder::_attached);
};

}  // namespace Zelvin::Game::UI::Slider
