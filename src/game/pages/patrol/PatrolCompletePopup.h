#pragma once

#include "Core/Component.h"
#include "app/ZelvinFixture.h"

namespace Page::Patrol {

class PatrolAnimationController;

// The completion banner: the rarity's animation is put into it; its button starts the return
// scene whether or not the animation came.
class PatrolCompletePopup : public Engine::Copyable<PatrolCompletePopup, Zelvin::Game::ZelvinFixture> {
public:
    void Create(int rarity, PatrolAnimationController* animations);
};

}  // namespace Page::Patrol
