/*
 * Requests the rarity's animation and places it under the banner object when it arrives.
 */
#include "pages/patrol/PatrolCompletePopup.h"

#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/patrol/PatrolAnimationController.h"

namespace Page::Patrol {

void PatrolCompletePopup::Create(int rarity, PatrolAnimationController* animations) {
    if (!animations) return;
    // The load can answer after the banner was destroyed, for example by its button. The reference
    // then gives null and the asset is not instantiated.
    Engine::ObjectRef<Engine::GameObject> banner(GetGameObject());
    // Without its animation the banner still starts the return scene.
    animations->PatrolCompleteAnimation(
        rarity,
        [banner](std::shared_ptr<Engine::TemplateAsset> asset) {
            if (auto* parent = banner.Get(); parent && asset)
                Engine::Instantiate(*asset, parent->GetTransform());
        },
        [rarity] {
            Engine::Debug::LogWarning("patrol: no banner animation for rarity " + std::to_string(rarity));
        });
}

}  // namespace Page::Patrol
