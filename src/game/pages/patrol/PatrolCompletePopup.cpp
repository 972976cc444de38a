#include "pages/patrol/PatrolCompletePopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/patrol/PatrolAnimationController.h"

namespace Page::Patrol {

void PatrolCompletePopup::Create(int rarity, PatrolAnimationController* animations) {
    if (!animations) return;
    Engine::ObjectRef<Engine::GameObject> banner(GetGameObject());
    animations->PatrolCompleteAnimation(rarity, [banner](std::shared_ptr<Engine::TemplateAsset> asset) {
        if (auto* parent = banner.Get(); parent && asset) Engine::Instantiate(*asset, parent->GetTransform());
    });
}

}  // namespace Page::Patrol
