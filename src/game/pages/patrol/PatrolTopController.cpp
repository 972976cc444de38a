/*
 * Drives the patrol selection page from loading to the start and early finish of a patrol. Create
 * starts the GetPatrolData routine, which fills the destination cells, requests the picture
 * bundles and the patrol's state, waits for both, and then shows the panels that fit the state.
 * StartPatrol and EndPatrol send the player's choice, update LocalData::User from the answer and
 * hand over to PatrolController. Callbacks hold an ObjectRef instead of a raw pointer and look the
 * page up again, because it can be destroyed while a request, download or popup is still open.
 */
#include "pages/patrol/PatrolTopController.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TreasureTimeShorteningMasterAccessor.h"
#include "masterdata/records/DTOTreasureTimeShortening.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/Treasure.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/PatrolEndRequest.h"
#include "net/api/messages/PatrolStartRequest.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/patrol/DiaCostPopup.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolBody.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolStageView.h"
#include "pages/patrol/PatrolStartPopup.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {
namespace {

using TipsPageType = Zelvin::Game::EnumList::TipsPageType;
using Zelvin::Game::MasterDataAccessor;
constexpr int PATROL_TYPE = 1;
constexpr const char* FINISH_NOW = "今すぐ完了";

}  // namespace

// One slot shared by all instances of the page, created on first use. While it is empty,
// DownLoadPageImageForPage uses the asset manager.
PatrolTopController::BundleDownload& PatrolTopController::bundleDownload() {
    static BundleDownload download;
    return download;
}

void PatrolTopController::Create() {
    // Must be reset before the routine starts: GetPatrolData waits on this flag, and a leftover
    // true would let it continue before the bundles of this visit have arrived.
    setIsLoadingFinish(false);
    _prepared = false;
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle(TITLE, static_cast<int>(TipsPageType::Patrol));
        header.ChangeType(Components::HeaderType::Title);
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    PlayBGM({});
    StartCoroutine(GetPatrolData(Engine::ObjectRef<PatrolTopController>(this)));
}

// Static and independent of the page, so it can outlive it. The callback may be empty, as it is
// from Create; without a sound manager it runs at once, otherwise it waits until the music call
// reports back.
void PatrolTopController::PlayBGM(std::function<void()> callback) {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        if (callback) callback();
        return;
    }
    sound->Initialize(
        [callback = std::move(callback)] {
            // Fetched again instead of captured, since the manager may be gone by the time
            // initialisation ends.
            auto* music = Zelvin::Game::AppliSoundManager::Instance();
            if (!music) return;
            music->PlayBGM(BGM_SHEET, BGM_CUE, [callback](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl>) {
                if (callback) callback();
            });
        },
        false);
}

// Static and given a weak reference, so the coroutine frame never relies on a live `this` across a
// suspension. After the waits the page is looked up again, and the routine ends quietly if it is
// gone.
Engine::Routine PatrolTopController::GetPatrolData(Engine::ObjectRef<PatrolTopController> self) {
    // Both values sit on the heap because the reply callback can run after this coroutine's frame
    // has been destroyed.
    auto state = std::make_shared<PatrolState>(PatrolState::NONE);
    auto answered = std::make_shared<bool>(false);
    {
        // The raw pointer is confined to this block so that it cannot be used after a co_await,
        // when the page may no longer exist.
        auto* page = self.Get();
        if (!page) co_return;
        page->stageList = Logic::Treasure::StageList();
        std::vector<PatrolStageView*> views;
        if (page->SelectPanel)
            for (auto* view : page->SelectPanel->GetComponentsInChildren<PatrolStageView>(true))
                views.push_back(view);
        // Stages and cells are paired by index. With 3 stages and 2 cells, index 2 is logged and
        // skipped; with 1 stage and 2 cells, the loop further down starts at 1 and hides the
        // second cell.
        for (std::size_t i = 0; i < page->stageList.size(); ++i) {
            if (i >= views.size()) {
                // More destinations than cells: the rest are not offered.
                Engine::Debug::LogWarning("patrol: destination " + std::to_string(page->stageList[i].id) +
                                          " has no cell on the page");
                continue;
            }
            // Copied so that the tap handler keeps its own stage and does not point into
            // stageList.
            const DTO::DTOTreasureStage stage = page->stageList[i];
            views[i]->GetGameObject()->SetActive(true);
            views[i]->Create(stage, [self, stage] {
                if (auto* live = self.Get()) live->SHowPatrolPopup(stage);
            });
        }
        for (std::size_t i = page->stageList.size(); i < views.size(); ++i)
            views[i]->GetGameObject()->SetActive(false);
        // The download and the state request are both issued before the first wait, so they can
        // overlap instead of adding up.
        page->DownLoadPageImageForPage();
        if (auto* patrol = PatrolController::Instance()) {
            patrol->GetPatrolData([state, answered](const API::PatrolResponse& response) {
                *state = PatrolController::StateOf(response);
                *answered = true;
            });
        }
    }
    // Named first: a capturing lambda must not sit inside the awaited expression.
    auto untilAnswered = Engine::WaitUntil([answered] { return *answered; });
    co_await untilAnswered;
    // A destroyed page also ends this wait, since its loading flag could no longer be read; the
    // null check after the wait then stops the routine.
    auto untilLoaded = Engine::WaitUntil([self] { return !self || self->isLoadingFinish(); });
    co_await untilLoaded;
    auto* page = self.Get();
    if (!page) co_return;
    auto* patrol = PatrolController::Instance();
    if (*state == PatrolState::DONE && page->MenuPanel) page->MenuPanel->SetActive(false);
    // The completed-report popup is offered only when no patrol is running or waiting to be
    // closed.
    if (*state == PatrolState::NONE && LocalData::User && LocalData::User->Treasure &&
        LocalData::User->Treasure->IsReportComplete() && patrol)
        patrol->ShowCompleteReportPopup();
    // DOING and DONE both replace the destination choice with the patrol itself, but the end
    // button is shown only for DOING, as a finished patrol has nothing left to cut short.
    if (*state != PatrolState::NONE) {
        if (page->SelectPanel) page->SelectPanel->SetActive(false);
        if (page->ButtomPanel) page->ButtomPanel->SetActive(false);
        if (page->PatrolendButton)
            page->PatrolendButton->GetGameObject()->SetActive(*state == PatrolState::DOING);
        if (patrol) patrol->Init(*state, false);
    } else if (page->SelectPanel) {
        page->SelectPanel->SetActive(true);
    }
    // Each call adds another click listener to the report button, so this belongs once in the
    // page's setup and not in a refresh.
    page->SetReoprtButton();
    // Set last, so Prepared() turns true only after panels, buttons and patrol view are in place.
    page->_prepared = true;
}

// Collects one selection picture per stage id and one background per stage. A stage with id 3
// gives SELECT_BUNDLE followed by "3". Stages sharing a background add the same name more than
// once.
void PatrolTopController::DownLoadPageImageForPage() {
    std::vector<std::string> bundles;
    for (const auto& stage : stageList)
        bundles.push_back(PatrolStageView::SELECT_BUNDLE + std::to_string(stage.id));
    for (const auto& stage : stageList)
        bundles.push_back(PatrolBgController::BG_BUNDLE + stage.bg);
    Engine::ObjectRef<PatrolTopController> self(this);
    auto ready = [self] {
        auto* page = self.Get();
        if (!page) return;
        // This releases the second wait in GetPatrolData.
        page->setIsLoadingFinish(true);
        AC::ShowTipsPopup(TipsPageType::Patrol, true, {});
    };
    if (auto& download = bundleDownload()) {
        download(bundles, ready);
        return;
    }
    AppliDownloadAssetManager::Instance().DownloadBundle(
        bundles,
        [ready](const std::map<std::string, Zelvin::Networking::DownloadAsset::DownloadBundleInfo>&) {
            ready();
        },
        true);
}

void PatrolTopController::SHowPatrolPopup(const DTO::DTOTreasureStage& stage) {
    auto* body = CloneBody(PatrolStartPopup.Get());
    // The type is written with its namespace because the member PatrolStartPopup hides the class
    // of the same name inside this class; DiaCostPopup needs the same further down.
    if (auto* view = body ? body->GetComponent<Page::Patrol::PatrolStartPopup>() : nullptr)
        view->Create(stage);
    Engine::ObjectRef<PatrolTopController> self(this);
    // Only the id is kept: `stage` is a reference that may be gone when OK is tapped.
    const int stageId = stage.id;
    PageKit::OpenBody(TITLE, body,
                      {.ok = PageKit::Ok([self, stageId] {
                           if (auto* page = self.Get()) page->StartPatrol(stageId);
                       }),
                       .cancel = PageKit::Cancel()});
}

void PatrolTopController::StartPatrol(int stageId) {
    auto created = AppliAPIManager::CreateRequest<API::PatrolStartRequest>();
    if (!created.Ok()) return;
    // The stage id goes second and the third value stays 0; EndPatrol does the reverse, with 0
    // second and its price third.
    created.Value()->SetData({PATROL_TYPE, stageId, 0});
    Engine::ObjectRef<PatrolTopController> self(this);
    created.Value()->Send(
        [self](const API::PatrolResponse& response) {
            // Only the stage is taken, and nothing is saved: the next view brings the rest.
            if (LocalData::User && response.User && response.User->Treasure &&
                response.User->Treasure->Stage) {
                // The stage is stored before the page is checked, so the model is updated even if
                // the player has left. stageMst is reset with it, so nothing kept for the previous
                // stage survives.
                LocalData::User->Treasure->Stage = response.User->Treasure->Stage;
                LocalData::User->Treasure->stageMst = {};
            }
            auto* page = self.Get();
            if (!page) return;
            if (page->SelectPanel) page->SelectPanel->SetActive(false);
            if (page->ButtomPanel) page->ButtomPanel->SetActive(false);
            if (page->PatrolendButton) page->PatrolendButton->GetGameObject()->SetActive(true);
            if (auto* patrol = PatrolController::Instance()) patrol->Init(PatrolState::DOING, true);
        },
        {});
}

// Reads the shortening table through the accessor, so master data has to be loaded before the
// call.
int PatrolTopController::PriceFor(double remainingSeconds) {
    return DTO::DTOTreasureTimeShortening::PriceFor(MasterDataAccessor::treasureTimeShortening->All(),
                                                    remainingSeconds);
}

void PatrolTopController::CompleteRightNowPopup() {
    auto* patrol = PatrolController::Instance();
    if (!patrol) return;
    // The price is fixed when the popup opens and captured below, so the amount shown is the
    // amount sent, even though the remaining time keeps falling.
    const int price = PriceFor(patrol->ts.TotalSeconds());
    // With a price of 30, a total of 20 is short and 30 is enough. A missing user counts as short.
    // The result picks both the OK label and what OK does.
    const bool notEnough = !LocalData::User || LocalData::User->TotalDiamond() < price;
    auto* body = CloneBody(DiaCostPopup.Get());
    if (auto* view = body ? body->GetComponent<Page::Patrol::DiaCostPopup>() : nullptr) view->Create(price);
    Engine::ObjectRef<PatrolTopController> self(this);
    auto ok = [self, price, notEnough] {
        auto* live = PatrolController::Instance();
        // Asked again at the tap because the patrol can end by itself while the popup is open;
        // then nothing is charged and a notice appears instead.
        if (live && live->CanCompleteRightNow()) {
            if (notEnough) {
                AC::PurchasePopup();
            } else if (auto* page = self.Get()) {
                page->EndPatrol(price);
            }
            return;
        }
        PageKit::OpenText(FINISH_NOW, "すでに完了しています",
                          {.size = PopupTypes::Size::S, .ok = PageKit::Ok()});
    };
    PageKit::OpenBody(FINISH_NOW, body,
                      {.size = PopupTypes::Size::M,
                       .ok = PageKit::Ok(ok, notEnough ? "ダイヤ購入" : "OK"),
                       .cancel = PageKit::Cancel()});
}

// Works in a fixed order: the user is updated and saved, the patrol data is fetched again, and
// only then is the patrol marked as done.
void PatrolTopController::EndPatrol(int price) {
    auto created = AppliAPIManager::CreateRequest<API::PatrolEndRequest>();
    if (!created.Ok()) return;
    created.Value()->SetData({PATROL_TYPE, 0, price});
    Engine::ObjectRef<PatrolTopController> self(this);
    created.Value()->Send(
        [self](const API::PatrolResponse& response) {
            if (LocalData::User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            auto* patrol = PatrolController::Instance();
            if (!patrol) return;
            patrol->GetPatrolData([self](const API::PatrolResponse&) {
                auto* live = PatrolController::Instance();
                if (!live) return;
                // Set directly, without deriving it from the reply, and before PatrolDone is
                // called. The page is needed only for hiding the button, so PatrolDone runs even
                // if the page is gone.
                live->patrolState = PatrolState::DONE;
                if (auto* page = self.Get(); page && page->PatrolendButton)
                    page->PatrolendButton->GetGameObject()->SetActive(false);
                live->PatrolDone();
            });
        },
        {});
}

// Counts the frames still to fill, where a comic id of 0 means an empty frame. Ids 5, 8, 0, 0, 0
// give 3 and the label "残り3個"; without user or treasure data the count is 5.
void PatrolTopController::SetReoprtButton() {
    int empty = 0;
    if (LocalData::User && LocalData::User->Treasure) {
        if (auto report = LocalData::User->Treasure->CurrentReport()) {
            for (int id :
                 {report->comicId1, report->comicId2, report->comicId3, report->comicId4, report->comicId5})
                if (id == 0) ++empty;
        } else {
            // No report being filled yet: all five frames are still to fill.
            empty = 5;
        }
    } else {
        empty = 5;
    }
    auto* button = ReportButton.Get();
    if (!button) return;
    if (auto* text = button->GetGameObject()->GetComponentInChildren<Engine::Text>())
        text->SetText("残り" + std::to_string(empty) + "個");
    button->onClick.AddListener([] { PageKit::Go(REPORT_PAGE); });
}

void PatrolTopController::ShowAlbum() {
    PageKit::Go(ALBUM_PAGE);
}

}  // namespace Page::Patrol
