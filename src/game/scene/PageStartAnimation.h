#pragma once

#include "Core/Object.h"
#include "Core/Routine.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class GameObject;
}

// The entry animation of the card pages: edge groups and the content slide and fade into place
// while the transition uncovers the page.
class PageStartAnimation : public Zelvin::Game::ZelvinFixture {
public:
    enum class PAGE_TYPE { NOME = 0, CARD = 1, CARD_Detail = 2 };
    struct Options {
        PAGE_TYPE type = PAGE_TYPE::NOME;
    };

    Engine::ObjectRef<Engine::GameObject> Top;
    Engine::ObjectRef<Engine::GameObject> Left;
    Engine::ObjectRef<Engine::GameObject> Right;
    Engine::ObjectRef<Engine::GameObject> Buttom;
    Engine::ObjectRef<Engine::GameObject> Center;
    PAGE_TYPE page = PAGE_TYPE::NOME;
    float speed = 0.5f;
    float distance = 30.0f;
    float contentDis = 800.0f;
    bool isPlaying = false;

    void Show();
    void SetAnimation(PAGE_TYPE type) { (void)type; }

private:
    Engine::Routine CardRoutine();
    Engine::Routine CardDetailRoutine();
};
