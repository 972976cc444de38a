/*
 * Looks through the frame's touches and makes one copy of Effect for each that has just begun, so
 * two fingers landing together give two sparkles.
 */
#include "ui/effects/TapEffect.h"

#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Input/Input.h"

void TapEffect::Update() {
    auto* effect = Effect.Get();
    if (!effect) return;
    for (const auto& touch : Engine::Input::Touches()) {
        if (touch.phase != Engine::TouchPhase::Began) continue;
        // z carries the depth for the camera's conversion; without a camera this point is used as
        // the position directly.
        Engine::Vector3 screen{touch.position.x, touch.position.y, DEPTH};
        auto* camera = _effectCamera.Get();
        Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
        auto* sparkle = Engine::Instantiate(effect);
        if (!sparkle) continue;
        sparkle->GetTransform()->SetPosition(world);
        sparkle->SetActive(true);
        Engine::Object::Destroy(sparkle, LIFETIME);
    }
}
