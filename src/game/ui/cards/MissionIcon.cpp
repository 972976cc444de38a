/*
 * Switches a mission's clear mark on or off, or plays the moment of clearing.
 */
#include "ui/cards/MissionIcon.h"

#include <utility>

#include "Core/GameObject.h"
#include "scene/AnimationController.h"

namespace Components {

void MissionIcon::IsCleared(bool value) {
    _isCleared = value;
    UpdateSprite();
}

void MissionIcon::UpdateSprite() {
    if (_clearedView) _clearedView->SetActive(_isCleared);
    if (_isCleared && _animationController) _animationController->AnimationStart("isOn", {}, true, false);
}

// Leaves _isCleared untouched, so the caller sets that state separately. Without a controller the
// callback runs at once, and a waiting caller still continues.
void MissionIcon::ClearAnimation(std::function<void()> callback) {
    if (_clearedView) _clearedView->SetActive(true);
    if (_animationController) {
        _animationController->AnimationStart("show", std::move(callback), false, false);
    } else if (callback) {
        callback();
    }
}

}  // namespace Components
