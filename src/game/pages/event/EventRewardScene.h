/*
 * Declares the scene that holds the three reward tabs, with references to their buttons, bodies
 * and controllers. Create prepares everything once from the scene parameter, and ShowPage then
 * moves between tabs using the two maps and `_currentPage`.
 */
#pragma once

#include <map>
#include <memory>

#include "Core/Object.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOEventMaster.h"
#include "scene/SceneRoot.h"
#include "scene/params/EventRewardParam.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::Event {

class PointRewardController;
class RankingRewardController;
class RankingController;

// The page "event/reward": the point rewards, the ranking rewards and the ranking in three tabs,
// the player's points and rank above them.
class EventRewardScene
    : public Engine::Copyable<EventRewardScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::EventRewardParam>> {
public:
    using PageType = Zelvin::Game::EnumList::EventRewardPageType;
    using PrefabSceneRoot::Create;
    // This override would hide the base's other Create overloads; the using-declaration above
    // keeps them callable. A null parameter opens the point rewards.
    void Create(std::shared_ptr<SceneChangeParam::EventRewardParam> param) override;

    Engine::ObjectRef<Engine::GameObject> _pointRewardButton;
    Engine::ObjectRef<Engine::GameObject> _rankingRewardButton;
    Engine::ObjectRef<Engine::GameObject> _rankingButton;
    // Body and controller are separate references: the scene switches the body on and off and asks
    // the controller to reload.
    Engine::ObjectRef<Engine::GameObject> _pointReward;
    Engine::ObjectRef<PointRewardController> _pointRewardController;
    Engine::ObjectRef<Engine::GameObject> _rankingReward;
    Engine::ObjectRef<RankingRewardController> _rankingRewardController;
    Engine::ObjectRef<Engine::GameObject> _ranking;
    Engine::ObjectRef<RankingController> _rankingController;
    Engine::ObjectRef<Engine::Text> _userPoint;
    Engine::ObjectRef<Engine::Text> _userRanking;
    // Shown on the ranking tab alone; a click moves the ranking to its next page.
    Engine::ObjectRef<Engine::GameObject> _rankingJumpButton;
    // Starts at zero, which ShowPage takes as no tab open yet.
    PageType _currentPage{};
    // Set in Create and read by ShowPage to tell whether the event has ended.
    DTO::DTOEventMaster eventMaster;

    // Needs Create to have run, as it depends on the maps and on `eventMaster`. It may leave the
    // current tab open if the ranking is still being counted.
    void ShowPage(PageType pageType);
    void OnClickChangeRankingPage();

    static constexpr auto REFS =
        Engine::Refs(&EventRewardScene::_pointRewardButton, &EventRewardScene::_rankingRewardButton,
                     &EventRewardScene::_rankingButton, &EventRewardScene::_pointReward,
                     &EventRewardScene::_pointRewardController, &EventRewardScene::_rankingReward,
                     &EventRewardScene::_rankingRewardController, &EventRewardScene::_ranking,
                     &EventRewardScene::_rankingController, &EventRewardScene::_userPoint,
                     &EventRewardScene::_userRanking, &EventRewardScene::_rankingJumpButton);

private:
    // Keyed by the same page types as `_pageBodyList`; a tab needs an entry in both to be marked
    // and shown.
    std::map<PageType, Engine::ObjectRef<Engine::GameObject>> _tabButtonList;
    std::map<PageType, Engine::ObjectRef<Engine::GameObject>> _pageBodyList;
};

}  // namespace Page::Event
