#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;
class User;

namespace Page::Gallan {

// The page "gallan_card_list": every card of one character, those the player has had with their
// picture (new ones marked as they were before this visit), the others as placeholders. Opening
// it marks the character's cards viewed on the server; the answer is merged when the page goes.
class GallanCardListController
    : public Engine::WithRefs<GallanCardListController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>> {
public:
    using Param = SceneChangeParam::GallanParam;
    enum class ListType { ALL = 0, UNLOCK = 1 };

    struct GallanMemoryListCard {
        bool isDummy = false;
        int id = 0;
        Engine::ObjectRef<Engine::GameObject> card;
    };

    static constexpr const char* ALL_TEXT = "全カード";

    std::shared_ptr<::User> userCache;
    ListType _listType = ListType::ALL;
    std::vector<GallanMemoryListCard> _itemDataList;
    int _charaId = 0;
    Engine::ObjectRef<Engine::GameObject> _cardIconPrefab;
    Engine::ObjectRef<Engine::GameObject> _content;
    Engine::ObjectRef<Engine::Text> _buttonText;
    Engine::ObjectRef<ButtonBase> _toggleButton;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetIcon();
    void ToggleList();
    void ResetList();

    static constexpr auto REFS =
        Engine::Refs(&GallanCardListController::_cardIconPrefab, &GallanCardListController::_content,
                     &GallanCardListController::_buttonText, &GallanCardListController::_toggleButton);

protected:
    void OnDestroy() override;

private:
    Engine::GameObject* NewIcon();
};

}  // namespace Page::Gallan
