#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Raid.h"
#include "scene/SceneRoot.h"
#include "scene/params/RehearsalParam.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Rehearsal {

class RehearsalListAnimation;
class RehearsalListItem;

// The page "rehearsal/list": the main rehearsal stages side by side; an open stage leads to its
// detail, a locked one says what opens it.
class RehearsalListScene
    : public Engine::Copyable<RehearsalListScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::RehearsalParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using Param = SceneChangeParam::RehearsalParam;
    using Callback = std::function<void()>;

    static constexpr const char* TITLE = "リハーサル一覧";
    static constexpr int TIPS_PAGE_TYPE = 13;  // RehersalStageList
    static constexpr const char* LOCK_TITLE = "解放条件";
    static constexpr const char* DETAIL_PAGE = "rehearsal/detail";

    Engine::ObjectRef<Platform::Scroller::Scroller> _rehearsalListScroller;
    Engine::ObjectRef<RehearsalListItem> _rehearsalListItemPrefab;
    float _rehearsalListItemWidth = 320.0f;
    Engine::ObjectRef<RehearsalListAnimation> _animationComponent;
    std::vector<Logic::Raid> _stageList;

    [[nodiscard]] Platform::Scroller::Scroller* RehearsalListScroller() const {
        return _rehearsalListScroller.Get();
    }

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    // Builds the page; `callback` once it shows. The tutorial calls it without Create.
    void Initialize(std::shared_ptr<Param> param, Callback callback);
    // The rehearsal tune of the sheet "ingame"; `callback` once it plays, or at once on a failure.
    static void PlayBgm(Callback callback);
    void OnClickRehearsalListItem(const Logic::DTOBattleStage& stageMaster);
    void LockedStagePopup(const Logic::DTOBattleStage& stageMaster);
    // "「第{stage - 1}幕」の Lv.50 をクリアする"
    [[nodiscard]] static std::string LockText(int stageId);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

private:
    void ShowList(Callback callback);
    void PlayStartAnimation();

public:
    static constexpr auto REFS =
        Engine::Refs(&RehearsalListScene::_rehearsalListScroller,
                     &RehearsalListScene::_rehearsalListItemPrefab, &RehearsalListScene::_animationComponent);
};

}  // namespace Page::Rehearsal
