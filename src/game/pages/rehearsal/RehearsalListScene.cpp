/*
 * Builds the list of main stages and serves it to the scroller as its data source. Initialize sets
 * up header and footer, collects the stages, loads their thumbnails, starts the music and then
 * lets ShowList hand over the data, each step waiting for the one before. The scroller then asks
 * back for the number of cells, their width and the cells themselves. A tap on a cell ends either
 * on the detail page or in a popup naming the unlock condition.
 */
#include "pages/rehearsal/RehearsalListScene.h"

#include <map>
#include <utility>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "masterdata/accessors/BattleMainStageMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/rehearsal/RehearsalDownloads.h"
#include "pages/rehearsal/RehearsalListAnimation.h"
#include "pages/rehearsal/RehearsalSound.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

// The loading flag is handled here and not in Initialize, so whoever calls Initialize directly
// decides through the callback what being ready means.
void RehearsalListScene::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    Initialize(std::move(param), [self = Engine::ObjectRef<RehearsalListScene>(this)] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    });
}

void RehearsalListScene::Initialize(std::shared_ptr<Param>, Callback callback) {
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(TITLE, TIPS_PAGE_TYPE);
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });

    // Emptied first, so that a second Initialize does not list the stages twice.
    _stageList.clear();
    std::vector<std::string> thumbnails;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::battleMainStage->All()) {
        Logic::Raid stage;
        // An event id of 0 marks a main stage. Only the two ids are stored; GetCellView gets the
        // stage's record through stageMaster().
        stage.eventId = 0;
        stage.masterId = row.id;
        _stageList.push_back(stage);
        thumbnails.push_back(RehearsalStaticClass::GetRehearsalStageThumbnailPath(0, row.id));
    }
    Engine::ObjectRef<RehearsalListScene> self(this);
    LoadBundles(
        std::move(thumbnails),
        [self, callback = std::move(callback)] {
            // The page may disappear during the download or while the music is being prepared, so
            // it is checked after each wait. In that case the callback is not called.
            if (!self) return;
            PlayBgm([self, callback] {
                if (auto* page = self.Get()) page->ShowList(callback);
            });
        },
        true);
}

void RehearsalListScene::ShowList(Callback callback) {
    if (auto* list = _rehearsalListScroller.Get()) {
        // The source must be set before the reload, because the reload asks it for the cells.
        list->SetDataSource(this);
        list->ReloadData();
    }
    PlayStartAnimation();
    if (callback) callback();
}

void RehearsalListScene::PlayStartAnimation() {
    if (auto* animation = _animationComponent.Get()) animation->PlayStartAnimation();
}

void RehearsalListScene::PlayBgm(Callback callback) {
    PlayRehearsalBgm(std::move(callback));
}

int RehearsalListScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_stageList.size());
}

float RehearsalListScene::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _rehearsalListItemWidth;
}

Platform::Scroller::CellView* RehearsalListScene::GetCellView(Platform::Scroller::Scroller& scroller,
                                                              int dataIndex, int) {
    // A null user is refused here because SetData below takes the user by reference. The range
    // check guards the index into _stageList.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_stageList.size()) || !LocalData::User) return nullptr;
    // The scroller hands out a general cell; if it is not a RehearsalListItem, no cell is
    // returned.
    auto* cell = dynamic_cast<RehearsalListItem*>(scroller.GetCellView(_rehearsalListItemPrefab.Get()));
    if (!cell) return nullptr;
    cell->SetData(0, _stageList[dataIndex].stageMaster(), *LocalData::User, true, true);
    cell->AddOnClickEventOnce(
        [self = Engine::ObjectRef<RehearsalListScene>(this)](const Logic::DTOBattleStage& stage) {
            if (auto* page = self.Get()) page->OnClickRehearsalListItem(stage);
        });
    cell->GetGameObject()->SetActive(true);
    return cell;
}

void RehearsalListScene::OnClickRehearsalListItem(const Logic::DTOBattleStage& stageMaster) {
    // The lock is checked at the moment of the tap against the current user. Without a user the
    // stage counts as locked.
    if (LocalData::User && LocalData::User->IsUnlockedRehearsal(stageMaster.id)) {
        auto param = std::make_shared<Param>();
        param->stageId = stageMaster.id;
        if (auto* scenes = AppliSceneManager::Instance())
            scenes->ChangePrefabSceneHistory(DETAIL_PAGE, param);
        return;
    }
    LockedStagePopup(stageMaster);
}

// Relies on each stage being opened by the one whose id is one lower: stage 3 names act 2 as the
// one to clear.
std::string RehearsalListScene::LockText(int stageId) {
    return "「第" + std::to_string(stageId - 1) + "幕」の Lv." +
           std::to_string(RehearsalStaticClass::REHEARSAL_STAGE_MAX_LEVEL) + " をクリアする";
}

void RehearsalListScene::LockedStagePopup(const Logic::DTOBattleStage& stageMaster) {
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.ok = PageKit::Ok();
    PageKit::OpenText(LOCK_TITLE, LockText(stageMaster.id), std::move(layout));
}

}  // namespace Page::Rehearsal
