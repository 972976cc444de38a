/*
 * Runs the trophy page, where the player picks a main and a sub title from a list.
 * SetShowTrophyList reduces the full list to the chosen tab and filter, and the scroller then asks
 * this class for rows. The slot last chosen, kept in editType, decides which of the two titles a
 * tap changes. A tap shows its result at once while the request is under way, and RollBack returns
 * to the stored user if the request fails.
 */
#include "pages/profile/TrophyController.h"

#include <algorithm>
#include <cmath>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "Time/DateTime.h"
#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TrophyMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/ProfileTrophy.h"
#include "pages/profile/TrophySelect.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Profile {

namespace {

using TrophyType = Zelvin::Game::EnumList::TrophyType;
using Tips = Zelvin::Game::EnumList::TipsPageType;

// Without a running user nothing counts as owned.
bool Owns(int masterId) {
    return LocalData::User && LocalData::User->isUnlockTrophy(masterId);
}

}  // namespace

void TrophyController::Create(std::shared_ptr<SceneChangeParam::TrophyParam> param) {
    // The worn titles are read first, because both the list entries and the slots are set up from
    // them.
    mainTrophyId = LocalData::User ? LocalData::User->trophyId1 : 0;
    subTrophyId = LocalData::User ? LocalData::User->trophyId2 : 0;
    SetShowTrophyList();
    SetUI();
    // Any type other than SUB selects the main slot. Without a parameter the state SetUI has left
    // stands.
    if (param) {
        if (param->trophyEditType == EditType::SUB) {
            if (auto* main = MainTrophySelect.Get()) main->NotSelect();
            if (auto* sub = SubTrophySelect.Get()) sub->SetSelect();
        } else {
            if (auto* main = MainTrophySelect.Get()) main->SetSelect();
            if (auto* sub = SubTrophySelect.Get()) sub->NotSelect();
        }
    }
    PageKit::Bind(SortButton.Get(), *this, &TrophyController::SortTtophyScroll);
    AC::ShowTipsPopup(Tips::Trophy, true, {});
}

void TrophyController::SetShowTrophyList() {
    // Filled once per page, so ownership is read a single time; later changes touch the selection
    // flags alone.
    if (AllTrophyList.empty()) {
        for (const auto& row : Zelvin::Game::MasterDataAccessor::trophy->All()) {
            MyTrophy entry{row.id, false, row.type, row.name, row.condition, false, false};
            // The selection flags are set for owned titles only, even if an ID matches.
            if (Owns(row.id)) {
                entry.isGet = true;
                entry.isMainSelected = row.id == mainTrophyId;
                entry.isSubSelected = row.id == subTrophyId;
            }
            AllTrophyList.push_back(entry);
        }
    }
    std::vector<MyTrophy> shown;
    // The matching entries are copied, so the list on show and the full list each hold their own
    // flags.
    for (const auto& entry : AllTrophyList)
        if (entry.type == static_cast<int>(showTrophyType)) shown.push_back(entry);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const MyTrophy& a, const MyTrophy& b) { return a.mstId < b.mstId; });
    const char* label = "全て";
    if (sortType == SortType::GET) {
        label = "解放済";
        std::erase_if(shown, [](const MyTrophy& e) { return !e.isGet; });
    } else if (sortType == SortType::NOT) {
        label = "未解放";
        std::erase_if(shown, [](const MyTrophy& e) { return e.isGet; });
    }
    if (auto* text = SortText.Get()) text->SetText(label);
    myTrophyList = std::move(shown);
    // The list has already changed when the delayed reload runs. The page may be gone by then, so
    // the call tests its reference first.
    Platform::Tween::Tweens::DelayedCall(
        RELOAD_DELAY,
        [self = Engine::ObjectRef<TrophyController>(this)] {
            if (auto* page = self.Get()) page->Reload();
        },
        true);
}

void TrophyController::Reload() {
    auto* list = trophyListScroller.Get();
    if (!list) return;
    // The data source is attached on the first reload, when the list to show has been filled, and
    // not again.
    if (!_attached) {
        _attached = true;
        list->SetDataSource(this);
    }
    list->ReloadData();
}

void TrophyController::SetUI() {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), "称号一覧", true);
    Bars::WhenHeaderReady(
        [](Components::Header& header) { header.SetTitle("称号一覧", static_cast<int>(Tips::Trophy)); });
    const auto tab = [this](Engine::ObjectRef<Components::TabButton>& ref, const char* label,
                            TrophyType type) {
        // As on the profile page, an existing tab is not made twice.
        if (ref || !tabButtonTemplate || !tabButtonArea) return;
        auto* copy = Engine::Instantiate(tabButtonTemplate->GetGameObject(), tabButtonArea.Get());
        if (!copy) return;
        copy->SetActive(true);
        ref = copy->GetComponent<Components::TabButton>();
        if (auto* text = copy->GetComponentInChildren<Engine::Text>(true)) text->SetText(label);
        if (auto* button = ref->Button())
            button->onClick.AddListener([self = Engine::ObjectRef<TrophyController>(this), type] {
                if (auto* page = self.Get()) page->SetTrophyType(type);
            });
    };
    tab(mainTrophyButton, "通常", TrophyType::NORMAL);
    tab(eventTrophyButton, "イベント", TrophyType::EVENT);
    // Sets the look alone; Create has filled the list before calling SetUI.
    if (auto* normal = mainTrophyButton.Get()) normal->SetIsSelected(true);
    // The event tab once some event title has started.
    const auto now = Zelvin::Game::GameDateTime::Now();
    bool started = false;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::trophy->All()) {
        if (row.type != static_cast<int>(TrophyType::EVENT)) continue;
        // A start time that cannot be parsed does not count, and one equal to now does.
        const auto at = Engine::DateTime::TryParse(row.startAt);
        started |= at && *at <= now;
    }
    // The event tab is made in any case and switched off while no event title has started.
    if (auto* event = eventTrophyButton.Get()) event->GetGameObject()->SetActive(started);
    Engine::ObjectRef<TrophyController> self(this);
    if (auto* main = MainTrophySelect.Get())
        main->Create(mainTrophyId, [self](bool) {
            if (auto* page = self.Get()) page->EditTrophy(false, EditType::MAIN);
        });
    if (auto* sub = SubTrophySelect.Get())
        sub->Create(subTrophyId, [self](bool) {
            if (auto* page = self.Get()) page->EditTrophy(false, EditType::SUB);
        });
    if (auto* main = MainTrophySelect.Get()) main->Init();
}

// Both tabs are set from the same comparison, so one going on takes the other off. The current
// filter is kept.
void TrophyController::SetTrophyType(TrophyType newTrophyType) {
    showTrophyType = newTrophyType;
    if (auto* normal = mainTrophyButton.Get()) normal->SetIsSelected(newTrophyType == TrophyType::NORMAL);
    if (auto* event = eventTrophyButton.Get()) event->SetIsSelected(newTrophyType == TrophyType::EVENT);
    SetShowTrophyList();
}

// Steps to the next filter and from NOT back to ALL. This relies on NOT being the last value of
// SortType and on the values having no gaps.
void TrophyController::SortTtophyScroll() {
    sortType =
        sortType == SortType::NOT ? SortType::ALL : static_cast<SortType>(static_cast<int>(sortType) + 1);
    SetShowTrophyList();
}

void TrophyController::EditTrophy(bool isOn, EditType type) {
    (void)isOn;
    // Choosing the other slot clears the mark of the one left. Choosing the same slot again
    // changes nothing.
    if (type != editType) {
        if (type == EditType::MAIN) {
            if (auto* sub = SubTrophySelect.Get()) sub->NotSelect();
        } else if (auto* main = MainTrophySelect.Get()) {
            main->NotSelect();
        }
    }
    editType = type;
}

void TrophyController::UpdateTrophy(const MyTrophy& myTrophy, ActionType actionType) {
    // A long tap shows the details and leaves the worn titles alone.
    if (actionType == ActionType::LONGTAP) {
        AC::TrophyDetailPopup(myTrophy.mstId, !myTrophy.isGet);
        return;
    }
    TrophyApi(myTrophy);
    const bool main = editType == EditType::MAIN;
    const int old = main ? mainTrophyId : subTrophyId;
    // Changes both lists, because the one on show holds copies. Otherwise the next change of tab
    // or filter would bring back the old flags.
    const auto write = [this](int id, auto change) {
        for (auto* list : {&myTrophyList, &AllTrophyList})
            for (auto& entry : *list)
                if (entry.mstId == id) change(entry);
    };
    // An ID of 0 means no title was worn. The old flag goes before the new one is set, so tapping
    // the title already worn, say 5 over 5, leaves it selected.
    if (old != 0) write(old, [main](MyTrophy& e) { (main ? e.isMainSelected : e.isSubSelected) = false; });
    write(myTrophy.mstId, [main](MyTrophy& e) { (main ? e.isMainSelected : e.isSubSelected) = true; });
    (main ? mainTrophyId : subTrophyId) = myTrophy.mstId;
    if (auto* select = MainTrophySelect.Get()) select->SetImage(mainTrophyId);
    if (auto* select = SubTrophySelect.Get()) select->SetImage(subTrophyId);
    Reload();
}

void TrophyController::TrophyApi(MyTrophy data) {
    auto created = AppliAPIManager::CreateRequest<API::ProfileTrophy>();
    if (!created.Ok()) return;
    auto request = created.Value();
    request->SetData({static_cast<int>(editType), data.mstId});
    Engine::ObjectRef<TrophyController> self(this);
    // The success handler uses no page, so the new titles are stored even when the page has been
    // closed meanwhile.
    request->Send(
        [](const API::ProfileTrophyResponse& response) {
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            AC::SimpleMessage("称号設定しました。");
        },
        // The app-wide popup names the refusal; the page shows again what the player wears.
        [self](auto&, const auto&) {
            if (auto* page = self.Get()) page->RollBack();
        });
}

// The stored user changes only in the success handler, so after a failure it still holds the
// titles from before the tap.
void TrophyController::RollBack() {
    mainTrophyId = LocalData::User ? LocalData::User->trophyId1 : 0;
    subTrophyId = LocalData::User ? LocalData::User->trophyId2 : 0;
    for (auto* list : {&myTrophyList, &AllTrophyList})
        for (auto& entry : *list) {
            // Works out the flags of every entry anew, so it need not know which title was tapped.
            entry.isMainSelected = entry.isGet && entry.mstId == mainTrophyId;
            entry.isSubSelected = entry.isGet && entry.mstId == subTrophyId;
        }
    if (auto* select = MainTrophySelect.Get()) select->SetImage(mainTrophyId);
    if (auto* select = SubTrophySelect.Get()) select->SetImage(subTrophyId);
    Reload();
}

int TrophyController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    // Rounds up so that a part-filled last row counts: with three to a row, 7 titles give (7 + 2)
    // / 3 = 3 rows, and none give 0.
    return static_cast<int>((myTrophyList.size() + PER_ROW - 1) / PER_ROW);
}

float TrophyController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

Platform::Scroller::CellView* TrophyController::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                            int) {
    if (!trophyViewTemplate) return nullptr;
    // The scroller hands out the cell for this template; one of another type gives null here, and
    // so does the method.
    auto* row = dynamic_cast<TrophyView*>(list.GetCellView(trophyViewTemplate.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<TrophyController> self(this);
    // A row gets the whole list and the index of its first title: with three to a row, row 2
    // starts at title 6.
    row->Create(myTrophyList, PER_ROW * dataIndex, [self](const MyTrophy& trophy, ActionType type) {
        if (auto* page = self.Get()) page->UpdateTrophy(trophy, type);
    });
    return row;
}

}  // namespace Page::Profile
