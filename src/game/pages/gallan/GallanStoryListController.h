/*
 * Declares a scene root that is also the data source of its own scroller. Create must run first,
 * since it sets the character and connects the scroller; from then on _storyList is the one source
 * for count, size and cell, and a change to it needs a reload to show. Taps return through
 * OnClickStory by story id.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Chara.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Engine {
class GameObject;
}
namespace Platform::Scroller {
class Scroller;
}
namespace Components::StoryListItem {
class StoryListItem;
class StoryListHeading;
}  // namespace Components::StoryListItem

namespace Page::Gallan {

// The page "gallan_story_list": the card stories of one character, listed before they start;
// a locked one says what opens it, an open one asks and plays.
class GallanStoryListController
    : public Engine::WithRefs<GallanStoryListController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using Param = SceneChangeParam::GallanParam;

    // Sizes returned by GetCellViewSize: one heading and three rows take 54 + 3 × 84 = 306, before
    // any spacing the list adds.
    static constexpr float HEADING_SIZE = 54.0f;
    static constexpr float ROW_SIZE = 84.0f;
    static constexpr const char* TITLE = "カードストーリー";
    static constexpr const char* LOCK_TITLE = "解放条件";

    Engine::ObjectRef<Engine::GameObject> _buttonNew;
    Engine::ObjectRef<Engine::GameObject> _buttonCardStory;
    Engine::ObjectRef<Engine::GameObject> _buttonKizunaStory;
    // A row's position here is the scroller's dataIndex, so reordering it without ReloadData would
    // leave shown cells out of step with the data.
    std::vector<GallanMemoryListItem> _storyList;
    // Stays 0 when the page is created without a param.
    int _charaId = 0;
    // Set once in Create, to a default Chara if no user is loaded; SetCardStory does not refresh
    // it.
    Logic::Chara _userChara{};
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    // GetCellView picks between these two prefabs by the row's type, and each must carry the cell
    // class named here or the cast yields null.
    Engine::ObjectRef<Components::StoryListItem::StoryListItem> storyCellViewPrefab;
    Engine::ObjectRef<Components::StoryListItem::StoryListHeading> titleCellViewPrefab;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetCardStory();
    void ActiveButton(Engine::GameObject* button);
    void OnClickStory(int storyId);
    void ShowLockPopup(const GallanMemoryListItem& row);

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(
        &GallanStoryListController::_buttonNew, &GallanStoryListController::_buttonCardStory,
        &GallanStoryListController::_buttonKizunaStory, &GallanStoryListController::scroller,
        &GallanStoryListController::storyCellViewPrefab, &GallanStoryListController::titleCellViewPrefab);
};

}  // namespace Page::Gallan
