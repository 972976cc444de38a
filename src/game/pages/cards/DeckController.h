#pragma once

#include <memory>

#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

namespace Page::CardTop {

// The team editor "deck". Here only the hand-back of the card list: the teams work builds the
// page around it.
class DeckController : public Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam> {
public:
    using CardParam = SceneChangeParam::CardParam;

    // The card list's choice as it leaves (an empty record when it was left without one).
    void SettingParam(std::shared_ptr<CardParam> param);
    [[nodiscard]] const std::shared_ptr<CardParam>& HandedBack() const { return _handedBack; }
    [[nodiscard]] int HandBacks() const { return _handBacks; }

private:
    std::shared_ptr<CardParam> _handedBack;
    int _handBacks = 0;
};

}  // namespace Page::CardTop
