#pragma once

#include <memory>

#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

class ButtonBase;

namespace Page::CardTop {

// The card top "cardtop": the way to the card list and to the team editor.
class CardTopController
    : public Engine::WithRefs<CardTopController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam>> {
public:
    using CardParam = SceneChangeParam::CardParam;
    static constexpr float GO_DELAY = 0.1f;

    Engine::ObjectRef<ButtonBase> _cardListButton, _cardEditButton;

    using PrefabSceneRoot<CardParam>::Create;
    void Create(std::shared_ptr<CardParam> param) override;
    void GoCardList();
    void GoCardEdit();

    static constexpr auto REFS =
        Engine::Refs(&CardTopController::_cardListButton, &CardTopController::_cardEditButton);
};

}  // namespace Page::CardTop
