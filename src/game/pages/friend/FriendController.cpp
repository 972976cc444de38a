/*
 * Runs the friend page: its tabs, search, history, requests and gifts. Each load goes through
 * GetFriendList, which first needs the relation list, then asks for search or history records if
 * that page is current, and ends by setting up the buttons and reloading the scroller. Row and
 * bulk actions open a popup whose OK sends a request; the answer moves the counters, then the
 * lists, then redraws. currentPage selects the list, the senders and the layout throughout, and
 * callbacks hold an ObjectRef so that an answer after the page is gone does nothing.
 */
#include "pages/friend/FriendController.h"

#include <algorithm>
#include <cstdlib>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "Text/Format.h"
#include "UI/Canvas.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/FrienGiftRequest.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendHistoryRequest.h"
#include "net/api/messages/FriendReleaseRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestCancelRequest.h"
#include "net/api/messages/FriendRequestRejectRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/FriendSearchRequest.h"
#include "pages/friend/FriendGiftConfirmPopup.h"
#include "pages/friend/FriendGiftPopup.h"
#include "pages/friend/FriendHistoryView.h"
#include "pages/friend/FriendRequestPop.h"
#include "pages/friend/FriendRules.h"
#include "pages/friend/FriendSearch.h"
#include "pages/friend/FriendView.h"
#include "scene/AppliSceneManager.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Friend {

namespace {

using PAGE = Friend::PAGE_TYPE;
using Zelvin::Game::MasterDataAccessor;

constexpr const char* CAP_TEXT = "フレンド数が上限に達しています";
// The history page's canvases take this order and its background takes one less, 199, so it stays
// behind them.
constexpr int HISTORY_SORTING_ORDER = 200;
// The two values FriendHistoryApi posts to choose between sent and received history.
constexpr int SEND_ACTIVITY = 2;
constexpr int RECEIVE_ACTIVITY = 1;
constexpr float HISTORY_TOP_INSET = -14.0f;
constexpr float HISTORY_SPACING = 13.0f;
// Alpha of a bulk button's label while the button is disabled.
constexpr float DIMMED_LABEL = 0.5f;

// Returns null when the request can't be created; callers must treat that as a failed request.
template <class Request>
std::shared_ptr<Request> NewRequest() {
    auto created = AppliAPIManager::CreateRequest<Request>();
    return created.Ok() ? created.Value() : nullptr;
}

// The page alone marks its date headings: a record the server flags is still a player.
std::vector<Logic::Friend> RecordsOf(const std::optional<std::vector<Logic::Friend>>& list) {
    // A missing list in the answer becomes an empty one, so callers need no separate case for it.
    auto records = list.value_or(std::vector<Logic::Friend>{});
    for (auto& record : records)
        record.isFake = false;
    return records;
}

// Sends `post` on `Request`; `done` gets the answer's records, or none on an error.
template <class Request, class Post>
void SendFor(Engine::ObjectRef<FriendController> self, const Post& post,
             std::function<void(FriendController&, std::vector<Logic::Friend>)> onAnswer,
             std::function<void(FriendController&)> onError) {
    // When there is no request, onError runs at once, before SendFor returns. Callers must
    // therefore have their own state ready before they call.
    auto request = NewRequest<Request>();
    if (!request) {
        if (auto* page = self.Get()) onError(*page);
        return;
    }
    request->SetData(post);
    request->Send(
        [self, onAnswer](const auto& response) {
            // If the page was destroyed while the request was under way, neither callback runs, so
            // code waiting on them must belong to the page as well.
            if (auto* page = self.Get()) onAnswer(*page, RecordsOf(response.Friend));
        },
        [self, onError](auto&, const auto&) {
            if (auto* page = self.Get()) onError(*page);
        });
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

void SetShown(ButtonBase* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

template <class T>
void SetTextShown(const Engine::ObjectRef<T>& text, bool shown) {
    if (auto* t = text.Get()) t->GetGameObject()->SetActive(shown);
}

void Place(ButtonBase* button, Engine::Vector2 at) {
    if (button)
        if (auto* rect = button->GetTransform()->AsRect()) rect->SetAnchoredPosition(at);
}

void Label(ButtonBase* button, const std::string& text) {
    if (auto* label = FriendView::LabelOf(button)) label->SetText(text);
}

// An empty list hides its badge instead of showing a zero.
void SetBadge(const Engine::ObjectRef<Components::Badge>& badge, const std::vector<Logic::Friend>& list) {
    auto* shown = badge.Get();
    if (!shown) return;
    shown->GetGameObject()->SetActive(!list.empty());
    if (!list.empty()) shown->ShowNum(static_cast<int>(list.size()));
}

// A record without an id still gives an empty string, so the result has one entry for each record
// and its size can serve as the count.
std::vector<std::string> IdsOf(const std::vector<Logic::Friend>& list) {
    std::vector<std::string> ids;
    for (const auto& record : list)
        ids.push_back(record.playerId.value_or(""));
    return ids;
}

// Removes every record with this id, not just the first, and keeps the order of the others, so the
// list's current sorting survives.
void RemovePlayer(std::vector<Logic::Friend>& list, const Engine::OptionalText& playerId) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Logic::Friend& f) { return f.playerId == playerId; }),
               list.end());
}

int FriendPoints() {
    return LocalData::User ? LocalData::User->friend_ : 0;
}

// Clones a popup template next to its source, under the same parent, and activates the clone,
// leaving the template itself untouched for the next popup. Returns null if the template is gone
// or the clone has no T, so callers must check it before use.
template <class T>
T* Copy(const Engine::ObjectRef<T>& source) {
    if (!source) return nullptr;
    auto* made = Engine::Instantiate(source->GetGameObject(), source->GetTransform()->Parent());
    if (!made) return nullptr;
    made->SetActive(true);
    return made->template GetComponent<T>();
}

}  // namespace

// These tables hold the popup titles and texts for each page. Readers test count() first and fall
// back to an empty string, since operator[] alone would insert an empty entry for a page that has
// none. A {0} in a body is replaced by the number of players the bulk action covers.
FriendController::FriendController() {
    popupTitleList = {{PAGE::ACCEPT, "フレンド承認"}, {PAGE::SEARCH, "フレンド申請"}};
    popupBodyList = {
        {PAGE::ACCEPT,
         "一括でフレンド申請を承認しますか？\n\n<color=#F05C8D>※直近の申請より優先的に承認されます</color>"},
        {PAGE::SEARCH, "{0}人のユーザーにフレンド申請をしますか？"}};
    denyTitleList = {{PAGE::REQUSET, "申請取り下げ"}, {PAGE::ACCEPT, "フレンド承認"}};
    denypopupBodyList = {{PAGE::REQUSET, "すべてのフレンド申請を取り下げますか？"},
                         {PAGE::ACCEPT, "一括でフレンド申請を拒否しますか？"}};
    popTitleList = {{PAGE::REQUSET, "申請取り下げ"},
                    {PAGE::ACCEPT, "フレンド申請"},
                    {PAGE::LIST, "フレンド解除"},
                    {PAGE::SEARCH, "フレンド申請"}};
    nothingList = {{PAGE::REQUSET, "申請中のユーザーはいません"},
                   {PAGE::ACCEPT, "承認待ちのユーザーはいません"},
                   {PAGE::LIST, "フレンドはいません"},
                   {PAGE::SEARCH, "該当のユーザーはいません"},
                   {PAGE::HISTORY, "交流履歴はありません"}};
    findFriendList = {{"NickName", "ユーザー名検索"}, {"PlayerId", "ID検索"}};
}

void FriendController::Create(std::shared_ptr<SceneChangeParam::FriendParam> param) {
    currentPage = param ? param->PageType : PAGE::LIST;
    // A page type without lists (a link naming none) shows the search.
    const int number = static_cast<int>(currentPage);
    if (number < static_cast<int>(PAGE::REQUSET) || number > static_cast<int>(PAGE::HISTORY))
        currentPage = PAGE::SEARCH;
    const char* title = currentPage == PAGE::HISTORY ? "交流履歴" : "フレンド";
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), title, true);
    const auto row = static_cast<int>(Zelvin::Game::EnumList::ConstantList::LIMIT_FRIEND);
    // Must be read before GetFriendList: a request that can't be created ends the load at once,
    // and SetButton then already prints this limit. Text that doesn't start with a number gives 0.
    FRIEND_MAX = std::atoi(MasterDataAccessor::constant->Find(row).value.c_str());
    if (currentPage == PAGE::HISTORY) {
        for (auto* canvas : GetGameObject()->GetComponentsInChildren<Engine::Canvas>(true)) {
            canvas->sortingLayerName = std::string("default");
            canvas->sortingOrder = HISTORY_SORTING_ORDER;
            canvas->overrideSorting = true;
        }
        // Comes after the loop, because a background that is among the children has just been
        // given the same order as the rest and has to end up below them.
        if (auto* back = BackGroundCanvas.Get()) {
            back->sortingLayerName = std::string("default");
            back->sortingOrder = HISTORY_SORTING_ORDER - 1;
        }
    }
    for (auto* button : PageButtons())
        button->Initialize();
    // Starts the load with the "Recommend" search, which matters only if the page is SEARCH. The
    // scene reports itself loaded right after, without waiting for the answers; the lists fill in
    // when they arrive.
    GetFriendList(currentPage, "Recommend", "");
    setIsLoadingFinish(true);
}

// Collects the tab and history buttons that are assigned. Missing ones are skipped, so callers can
// use each entry without a null check.
std::vector<Components::MemoryButton*> FriendController::PageButtons() const {
    std::vector<Components::MemoryButton*> buttons;
    for (const auto* ref : {&MenuListButton, &MenuRequestButton, &MenuAcceptButton, &MenuSearchButton,
                            &HistoryReceiveButton, &HistorySendButton})
        if (auto* button = ref->Get()) buttons.push_back(button);
    return buttons;
}

// Switches tabs within the same scene. Once the relation list has been received, LIST, REQUSET and
// ACCEPT are drawn from memory, while SEARCH and HISTORY ask the server again on each switch.
void FriendController::OnclickPageMode(int page) {
    currentPage = static_cast<PAGE>(page);
    GetFriendList(currentPage, "Recommend", "");
}

// Opens the search popup for one kind of search. `mode` picks the title, such as "ID検索" for
// "PlayerId", and an unknown mode leaves it empty.
void FriendController::OnClickFindFriend(const std::string& mode) {
    auto* body = Copy(FindPopup);
    if (!body) return;
    body->Create(mode);
    Engine::ObjectRef<FriendSearch> search(body);
    Engine::ObjectRef<FriendController> self(this);
    const auto title = findFriendList.count(mode) ? findFriendList[mode] : std::string();
    PageKit::OpenBody(title, body->GetGameObject(),
                      {.ok = PageKit::Ok([search, self] {
                           // The popup hands back the search type and value through its own
                           // callback, and only then does the load start. The popup may be gone by
                           // the time OK runs, hence the check.
                           auto* shown = search.Get();
                           if (!shown) return;
                           shown->FindFriend([self](const std::string& type, const std::string& value) {
                               if (auto* page = self.Get())
                                   page->GetFriendList(page->currentPage, type, value);
                           });
                       }),
                       .cancel = PageKit::Cancel()});
}

// History opens as a scene of its own on top of this one, with a FriendParam that makes its Create
// take the HISTORY branch.
void FriendController::OnClickHistoryButton() {
    auto param = std::make_shared<SceneChangeParam::FriendParam>();
    param->PageType = PAGE::HISTORY;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->AddPrefabScene("friend", param);
}

// Pressing the side already shown sends nothing. isSend has to change before the load starts,
// because FriendHistoryApi reads it when it builds its request.
void FriendController::ActionHistoryMode(bool send) {
    if (send == isSend) return;
    isSend = send;
    OnclickPageMode(static_cast<int>(PAGE::HISTORY));
}

// Sorts first, then puts the mark in front of the dropdown's caption, so "ユーザーランク" reads "▼
// ユーザーランク".
void FriendController::SetFilter(Engine::Dropdown* changed) {
    GetSortData();
    if (changed && changed->captionText) {
        const std::string caption = changed->captionText->GetText();
        changed->captionText->SetText(Engine::Format("▼ {0}", caption));
    }
}

void FriendController::SetOrderBy(bool isOn) {
    if (auto* toggle = OrderByButton.Get())
        if (auto* label = toggle->GetGameObject()->GetComponentInChildren<Engine::Text>(true))
            label->SetText(isOn ? "▼ 降順" : "▲ 昇順");
    GetSortData();
}

// Chains the load: relation list, then search or history records, then drawing. The page argument
// is not used; each step reads currentPage when it runs, so if the user changes tabs during a
// load, the late answer draws the tab now open. mode and value matter only to the search.
void FriendController::GetFriendList(PAGE_TYPE page, const std::string& mode, const std::string& value) {
    (void)page;
    Engine::ObjectRef<FriendController> self(this);
    // Last step of every load, also after a failed request, so the buttons and the empty-list text
    // are refreshed either way. SetButton comes before Reload, as it sets the scroller's padding
    // and spacing for the history page.
    const auto finish = [self] {
        auto* live = self.Get();
        if (!live) return;
        live->SetButton(live->currentPage);
        live->Reload();
        ++live->_loadsFinished;
    };
    const auto second = [self, mode, value, finish] {
        auto* live = self.Get();
        if (!live) return;
        if (live->currentPage == PAGE::SEARCH) {
            live->SearchFriendApi(mode, value, finish);
        } else if (live->currentPage == PAGE::HISTORY) {
            live->FriendHistoryApi(finish);
        } else {
            finish();
        }
    };
    FriendListApi(second);
}

void FriendController::FriendListApi(std::function<void()> done) {
    if (isListFin) {
        done();
        return;
    }
    // A load while friend/find is on its way waits for that answer.
    _listWaiters.push_back(std::move(done));
    if (friendList) return;
    // The empty list marks the request as under way, so further loads only queue up at the check
    // above. It must be set before SendFor, whose error callback may run at once and reset it; set
    // afterwards, it would block every later load.
    friendList = std::vector<Logic::Friend>{};
    API::FriendPost post;
    SendFor<API::FriendRequest>(
        Engine::ObjectRef<FriendController>(this), post,
        [](FriendController& page, std::vector<Logic::Friend> records) {
            // The order matters: SetCountFriend reads friendList, and the waiters draw the lists
            // and counts it fills. With isListFin set, later loads skip this request.
            page.isFin = true;
            page.isListFin = true;
            page.friendList = std::move(records);
            page.SetCountFriend();
            page.ReleaseListWaiters();
        },
        // A later load asks again; the waiting ones end with the lists as they are.
        [](FriendController& page) {
            page.friendList.reset();
            page.ReleaseListWaiters();
        });
}

// Runs the loads that waited for the relation list, in the order they were queued.
void FriendController::ReleaseListWaiters() {
    // The queue is moved out first, because a waiter may start another load that appends to
    // _listWaiters, which would invalidate a loop running over the member itself. The page is
    // checked before each waiter, as an earlier one may have led to its destruction.
    auto waiters = std::move(_listWaiters);
    _listWaiters.clear();
    Engine::ObjectRef<FriendController> self(this);
    for (auto& waiter : waiters) {
        if (!self) return;
        waiter();
    }
}

// Fills the SEARCH list from the server. If the tab has changed since the load began, it sends
// nothing and goes straight on to `done`. isFin is false from sending until the answer or failure.
void FriendController::SearchFriendApi(const std::string& mode, const std::string& value,
                                       std::function<void()> done) {
    if (currentPage != PAGE::SEARCH) {
        done();
        return;
    }
    isFin = false;
    SendFor<API::FriendSearchRequest>(
        Engine::ObjectRef<FriendController>(this), API::FriendSearchPost{mode, value},
        [done](FriendController& page, std::vector<Logic::Friend> records) {
            page.isFin = true;
            page.viewList[PAGE::SEARCH] = std::move(records);
            done();
        },
        [done](FriendController& page) {
            // A failed search keeps the previous results in viewList, and `done` still runs so the
            // page is drawn.
            page.isFin = true;
            done();
        });
}

// Loads the sent or received history, depending on isSend, and passes the records through
// HistoryList before storing them. As with the search, a failure keeps the old list and still
// calls `done`.
void FriendController::FriendHistoryApi(std::function<void()> done) {
    if (currentPage != PAGE::HISTORY) {
        done();
        return;
    }
    isFin = false;
    SendFor<API::FriendHistoryRequest>(
        Engine::ObjectRef<FriendController>(this),
        API::FriendHistoryPost{isSend ? SEND_ACTIVITY : RECEIVE_ACTIVITY},
        [done](FriendController& page, std::vector<Logic::Friend> records) {
            page.viewList[PAGE::HISTORY] = HistoryList(std::move(records));
            page.isFin = true;
            done();
        },
        [done](FriendController& page) {
            page.isFin = true;
            done();
        });
}

// Sorts the received records into the lists by status: 3 goes to LIST, 1 to REQUSET, 2 to ACCEPT
// and 5 to HISTORY, and any other status is left out. friendList must hold a value here. SEARCH is
// not cleared, because its records come from SearchFriendApi.
void FriendController::SetCountFriend() {
    for (PAGE page : {PAGE::LIST, PAGE::REQUSET, PAGE::ACCEPT, PAGE::HISTORY})
        viewList[page].clear();
    for (const auto& record : *friendList) {
        switch (record.status) {
            case 3:
                viewList[PAGE::LIST].push_back(record);
                break;
            case 1:
                viewList[PAGE::REQUSET].push_back(record);
                break;
            case 2:
                viewList[PAGE::ACCEPT].push_back(record);
                break;
            case 5:
                viewList[PAGE::HISTORY].push_back(record);
                break;
            default:
                break;
        }
    }
    // Two counters with different uses: friendCount is the number of confirmed friends, and
    // relationCount also takes in pending requests in both directions. With two friends, one sent
    // and one received request and nothing in the other lists, friendCount is 2 and relationCount
    // grows by 4.
    friendCount = static_cast<int>(viewList[PAGE::LIST].size());
    for (const auto& [page, list] : viewList)
        relationCount += static_cast<int>(list.size());
}

// Handles a row's main button. On LIST and HISTORY it opens the gift popup; on the other pages it
// asks for confirmation and then sends the request or acceptance.
void FriendController::ListViewAction(const Logic::Friend& data) {
    if (currentPage == PAGE::LIST || currentPage == PAGE::HISTORY) {
        auto* body = Copy(FriendGiftPopupTemplate);
        if (!body) return;
        Engine::ObjectRef<FriendGiftPopup> gift(body);
        Engine::ObjectRef<FriendController> self(this);
        PageKit::OpenBody("ギフトを贈る", body->GetGameObject(),
                          {.ok = PageKit::Ok([self, gift, id = data.playerId] {
                               // The chosen message is read when OK is pressed, not when the popup
                               // opens, so it is the user's last selection. The id was copied, as
                               // the row's record may have changed by then.
                               auto* page = self.Get();
                               auto* shown = gift.Get();
                               if (page && shown)
                                   page->UpdateStatusEvent({id.value_or("")}, shown->selectedIdx);
                           }),
                           .cancel = PageKit::Cancel()});
        body->Create({data}, false);
        return;
    }
    const std::string title = popTitleList.count(currentPage) ? popTitleList[currentPage] : std::string();
    Engine::ObjectRef<FriendController> self(this);
    OpenPlayerConfirm(title, data, false, [self, id = data.playerId] {
        if (auto* page = self.Get()) page->UpdateStatusEvent({id.value_or("")}, 0);
    });
}

// Handles a row's second button: withdrawing a request on REQUSET, refusing one on ACCEPT, ending
// a friendship on LIST. DenyUpdateStatusEvent makes that choice from currentPage when OK is
// pressed.
void FriendController::ListViewDenyAction(const Logic::Friend& data) {
    const std::string title = currentPage == PAGE::ACCEPT       ? "フレンド申請"
                              : popTitleList.count(currentPage) ? popTitleList[currentPage]
                                                                : std::string();
    Engine::ObjectRef<FriendController> self(this);
    OpenPlayerConfirm(title, data, true, [self, id = data.playerId] {
        if (auto* page = self.Get()) page->DenyUpdateStatusEvent({id.value_or("")});
    });
}

// Shared by both row actions; isDeny tells the popup body which of the two it describes. `ok` runs
// only if the user confirms.
void FriendController::OpenPlayerConfirm(const std::string& title, const Logic::Friend& data, bool isDeny,
                                         std::function<void()> ok) {
    auto* body = Copy(FriendUpdateopup);
    if (!body) return;
    body->Create(data, currentPage, isDeny);
    PageKit::OpenBody(title, body->GetGameObject(),
                      {.ok = PageKit::Ok(std::move(ok)), .cancel = PageKit::Cancel()});
}

void FriendController::OpenConfirm(const std::string& title, const std::string& text,
                                   std::function<void()> ok) {
    PageKit::OpenText(title, text, {.ok = PageKit::Ok(std::move(ok)), .cancel = PageKit::Cancel()});
}

void FriendController::OpenCapPopup(const std::string& title) {
    PageKit::OpenText(title, CAP_TEXT, {.ok = PageKit::Ok()});
}

// Bulk request on SEARCH and bulk acceptance on ACCEPT.
void FriendController::RequestAllFriend() {
    const auto& list = CurrentList();
    // Passes the number of free friend places: with a limit of 50 and 48 friends, that is 2. If no
    // id comes back, the cap popup opens instead of the confirmation.
    const std::vector<std::string> selection = FirstIds(list, FRIEND_MAX - friendCount);
    const std::string title = popupTitleList.count(currentPage) ? popupTitleList[currentPage] : std::string();
    if (selection.empty()) {
        OpenCapPopup(title);
        return;
    }
    const std::string body = popupBodyList.count(currentPage) ? popupBodyList[currentPage] : std::string();
    Engine::ObjectRef<FriendController> self(this);
    OpenConfirm(title, Engine::Format(body, static_cast<int>(selection.size())), [self, selection] {
        if (auto* page = self.Get()) page->UpdateStatusEvent(selection, 0);
    });
}

// Withdraws or refuses everything in the current list. The ids are collected before the popup
// opens, so OK acts on exactly the players counted in its text, even if the list has changed
// meanwhile.
void FriendController::DenyAllFriend() {
    const std::vector<std::string> ids = IdsOf(CurrentList());
    const std::string title = denyTitleList.count(currentPage) ? denyTitleList[currentPage] : std::string();
    const std::string body =
        denypopupBodyList.count(currentPage) ? denypopupBodyList[currentPage] : std::string();
    Engine::ObjectRef<FriendController> self(this);
    OpenConfirm(title, Engine::Format(body, static_cast<int>(ids.size())), [self, ids] {
        if (auto* page = self.Get()) page->DenyUpdateStatusEvent(ids);
    });
}

// Sends a gift to each friend in the current list who can still receive one; with none left, no
// popup opens. The 0 passed on OK isn't a selection: for several ids FriendGiftApi builds its own
// row of zeros.
void FriendController::GiftAllFriend() {
    std::vector<Logic::Friend> friends;
    for (const auto& record : CurrentList())
        if (record.canSendGift) friends.push_back(record);
    if (friends.empty()) return;
    auto* body = Copy(FriendGiftPopupTemplate);
    if (!body) return;
    Engine::ObjectRef<FriendController> self(this);
    const std::vector<std::string> ids = IdsOf(friends);
    PageKit::OpenBody("ギフトを贈る", body->GetGameObject(),
                      {.ok = PageKit::Ok([self, ids] {
                           if (auto* page = self.Get()) page->UpdateStatusEvent(ids, 0);
                       }),
                       .cancel = PageKit::Cancel()});
    body->Create(friends, true);
}

// Carries out a confirmed action with the sender that fits the current page. `hello` is the chosen
// gift message and reaches only FriendGiftApi.
void FriendController::UpdateStatusEvent(const std::vector<std::string>& ids, int hello) {
    // Taken before sending, since FriendGiftApi overwrites the stored points before it calls
    // `done`. If the user goes from 100 to 110 points, the popup is given 100 and 110.
    const int prevPoint = FriendPoints();
    Engine::ObjectRef<FriendController> self(this);
    // Only the sender of the current page sends; the request's own answer (or its failure) ends
    // this change, so a failed or refused one leaves the lists as they are.
    Answered done = [self, prevPoint](std::optional<std::vector<Logic::Friend>> records) {
        auto* page = self.Get();
        // No value means the request failed or was refused, and an empty answer means no player
        // changed. Both leave the lists alone, and ApplyStatusAnswer can count on at least one
        // record.
        if (!page || !records || records->empty()) return;
        page->ApplyStatusAnswer(*records, prevPoint);
    };
    switch (currentPage) {
        case PAGE::SEARCH:
            FriendRequestApi(ids, std::move(done));
            break;
        case PAGE::ACCEPT:
            FriendAcceptApi(ids, std::move(done));
            break;
        case PAGE::LIST:
        case PAGE::HISTORY:
            FriendGiftApi(ids, hello, std::move(done));
            break;
        default:
            break;
    }
}

// Brings the lists in line with the server's answer without loading them again. A gift only turns
// off canSendGift on the matching rows, which stay in place; any other action moves the player out
// of the current list.
void FriendController::ApplyStatusAnswer(const std::vector<Logic::Friend>& records, int prevPoint) {
    auto& current = CurrentList();
    const bool gifts = currentPage == PAGE::LIST || currentPage == PAGE::HISTORY;
    for (const auto& record : records) {
        if (gifts) {
            for (auto& shown : current)
                if (shown.playerId == record.playerId) shown.canSendGift = false;
            continue;
        }
        // The new status is read as a page value and the record is filed in that page's list. A
        // status outside the page range, or one naming the current page, is not filed, but the
        // player still leaves the current list.
        const auto filed = static_cast<PAGE>(record.status);
        if (record.status >= static_cast<int>(PAGE::REQUSET) &&
            record.status <= static_cast<int>(PAGE::HISTORY) && filed != currentPage)
            viewList[filed].push_back(record);
        RemovePlayer(CurrentList(), record.playerId);
    }
    if (gifts) {
        // Three records give the text with the number 3, while a single record gives the one with
        // that player's nickname. front() exists because UpdateStatusEvent drops empty answers.
        const std::string day = ArrivalDay(Zelvin::Game::GameDateTime::Now());
        const std::string note = records.size() > 1
                                     ? Engine::Format(
                                           "{0}人のフレンドにギフトを贈りました\nギフトは{1} "
                                           "AM5:00にフレンドのマイページに届きます",
                                           static_cast<int>(records.size()), day)
                                     : Engine::Format(
                                           "<color=#F05C8D>{0}</color>さんにギフトを贈りました\nギフトは{1} "
                                           "AM5:00にフレンドのマイページに届きます",
                                           records.front().nickName.value_or(""), day);
        ConfirmGiftPopup(prevPoint, note);
    }
    // Runs after the lists have changed, because SetButton derives the badges, the empty-list text
    // and the enabled state from them.
    SetButton(currentPage);
    Reload();
}

// Counterpart of UpdateStatusEvent for withdrawing, refusing and releasing. The players in the
// answer are removed from the current list and filed nowhere else. SendStatus has already lowered
// the counters by then, so the redraw shows the new numbers.
void FriendController::DenyUpdateStatusEvent(const std::vector<std::string>& ids) {
    Engine::ObjectRef<FriendController> self(this);
    Answered done = [self](std::optional<std::vector<Logic::Friend>> records) {
        auto* page = self.Get();
        if (!page || !records || records->empty()) return;
        for (const auto& record : *records)
            RemovePlayer(page->CurrentList(), record.playerId);
        page->SetButton(page->currentPage);
        page->Reload();
    };
    switch (currentPage) {
        case PAGE::REQUSET:
            FriendRequestCancelApi(ids, std::move(done));
            break;
        case PAGE::ACCEPT:
            FriendRequestRejectApi(ids, std::move(done));
            break;
        case PAGE::LIST:
            FriendReleaseApi(ids, std::move(done));
            break;
        default:
            break;
    }
}

// Reports a sent gift with the points before and after it. The second value is read here, so it
// must be called after the answer's points have been stored.
void FriendController::ConfirmGiftPopup(int prevPoint, const std::string& comment) {
    auto* body = Copy(FriendGiftConfirmPopupTemplate);
    if (!body) return;
    body->Create(comment, prevPoint, FriendPoints());
    PageKit::OpenBody("ギフトを贈る", body->GetGameObject(), {.ok = PageKit::Ok()});
}

namespace {

// One status request: `apply` moves the counters, then the toast; the caller's `done` last.
template <class Request>
void SendStatus(FriendController& page, const std::vector<std::string>& ids, FriendController::Answered done,
                std::function<void(FriendController&, int)> apply, const char* toast) {
    page.updateFriendList.clear();
    SendFor<Request>(
        Engine::ObjectRef<FriendController>(&page), API::FriendRequestPost{ids},
        [done, apply, toast](FriendController& live, std::vector<Logic::Friend> records) {
            live.updateFriendList = records;
            // Counts the players in the answer, not the ids sent: if five were sent and three come
            // back, the counters move by three. This has to precede `done`, which redraws the
            // counts and takes over the records.
            apply(live, static_cast<int>(records.size()));
            AC::SimpleMessage(toast);
            done(std::move(records));
        },
        [done](FriendController&) { done(std::nullopt); });
}

}  // namespace

void FriendController::FriendRequestApi(const std::vector<std::string>& ids, Answered done) {
    if (currentPage != PAGE::SEARCH) return done(std::nullopt);
    // Pending requests use up places too, so relationCount is compared rather than friendCount.
    // With a limit of 50 and 47 relations, three requests pass and a fourth opens the cap popup
    // before anything is sent.
    if (relationCount + static_cast<int>(ids.size()) > FRIEND_MAX) {
        OpenCapPopup("フレンド申請");
        return done(std::nullopt);
    }
    SendStatus<API::FriendRequestRequest>(
        *this, ids, std::move(done), [](FriendController& page, int n) { page.relationCount += n; },
        "フレンド申請しました");
}

// Raises only friendCount: a received request was already part of relationCount, so accepting it
// turns one relation into another without adding any.
void FriendController::FriendAcceptApi(const std::vector<std::string>& ids, Answered done) {
    if (currentPage != PAGE::ACCEPT) return done(std::nullopt);
    SendStatus<API::FriendAcceptRequest>(
        *this, ids, std::move(done), [](FriendController& page, int n) { page.friendCount += n; },
        "フレンド申請を承認しました");
}

// A withdrawn request was never a friend, so only relationCount drops. The same holds for a
// refused one below.
void FriendController::FriendRequestCancelApi(const std::vector<std::string>& ids, Answered done) {
    if (currentPage != PAGE::REQUSET) return done(std::nullopt);
    SendStatus<API::FriendRequestCancelRequest>(
        *this, ids, std::move(done), [](FriendController& page, int n) { page.relationCount -= n; },
        "フレンド申請を取り下げました");
}

void FriendController::FriendRequestRejectApi(const std::vector<std::string>& ids, Answered done) {
    if (currentPage != PAGE::ACCEPT) return done(std::nullopt);
    SendStatus<API::FriendRequestRejectRequest>(
        *this, ids, std::move(done), [](FriendController& page, int n) { page.relationCount -= n; },
        "フレンド申請を拒否しました");
}

void FriendController::FriendReleaseApi(const std::vector<std::string>& ids, Answered done) {
    if (currentPage != PAGE::LIST) return done(std::nullopt);
    // Each released friend counts, however many were released at once.
    SendStatus<API::FriendReleaseRequest>(
        *this, ids, std::move(done),
        [](FriendController& page, int n) {
            page.relationCount -= n;
            page.friendCount -= n;
        },
        "フレンド解除しました");
}

// Sends gifts from LIST or HISTORY. It doesn't use SendStatus because its post carries a message
// for each player and its answer also brings the user's points.
void FriendController::FriendGiftApi(const std::vector<std::string>& ids, int commentId, Answered done) {
    if (currentPage != PAGE::LIST && currentPage != PAGE::HISTORY) return done(std::nullopt);
    // One entry per id: three players give {0, 0, 0}, while a single player with message 2 gives
    // {2}. The chosen message therefore counts only for a single gift.
    std::vector<int> giftIds = ids.size() > 1 ? std::vector<int>(ids.size(), 0) : std::vector<int>{commentId};
    updateFriendList.clear();
    auto request = NewRequest<API::FrienGiftRequest>();
    if (!request) return done(std::nullopt);
    request->SetData({ids, std::move(giftIds)});
    Engine::ObjectRef<FriendController> self(this);
    request->Send(
        [self, done](const API::FriendGiftResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            page->updateFriendList = RecordsOf(response.Friend);
            // Only the friend points are taken from the answer's user.
            if (LocalData::User && response.User) LocalData::User->friend_ = response.User->friend_;
            (void)LocalData::Save();
            // Comes after the points are stored, because `done` leads to the popup that reads
            // them.
            done(page->updateFriendList);
        },
        [done](auto&, const auto&) { done(std::nullopt); });
}

// Sets up everything around the list for one page: the active tab, the bulk buttons with their
// labels, places and handlers, the visible parts, the count text, the badges and the empty-list
// text. It runs after each load and each status change, so it must give the same result when
// repeated.
void FriendController::SetButton(PAGE_TYPE page) {
    InitUI();
    SetShown(GiftButton.Get(), false);
    SetShown(AllActionButton.Get(), true);
    // Without this, each redraw would add another handler and one press would open several popups.
    for (const auto* ref : {&AllActionButton, &AllDenyButton, &GiftButton})
        if (auto* button = ref->Get()) button->onClick.RemoveAllListeners();
    SetTextShown(ListUnderText, false);
    SetTextShown(SearchUnderText, false);
    auto* count = ListCountText.Get();
    if (count) count->SetText(Engine::Format("フレンド数: {0}/{1}", friendCount, FRIEND_MAX));
    Engine::ObjectRef<FriendController> self(this);
    // Connects a button to a member function through an ObjectRef, so a press after the page is
    // gone does nothing. A button that isn't assigned is skipped.
    const auto bind = [self](ButtonBase* button, void (FriendController::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (auto* live = self.Get()) (live->*handler)();
        });
    };
    auto* all = AllActionButton.Get();
    auto* deny = AllDenyButton.Get();
    auto* gift = GiftButton.Get();
    const auto& list = CurrentList();
    // Tells whether the bulk action has anyone to act on. A non-empty list is enough for REQUSET
    // and ACCEPT; LIST and SEARCH replace this with a stricter test.
    bool flag = !list.empty();
    switch (page) {
        case PAGE::REQUSET:
            ButtonAnimation(MenuRequestButton.Get(), true);
            SetShown(all, false);
            SetShown(deny, true);
            Place(deny, AllButtonPos1);
            Label(deny, "一括取り下げ");
            bind(deny, &FriendController::DenyAllFriend);
            SetTextShown(SearchUnderText, true);
            SetShown(MenuButtonPart, true);
            SetShown(HistorySearchButtonPart, true);
            SetShown(SearchButtonPart, false);
            break;
        case PAGE::ACCEPT:
            ButtonAnimation(MenuAcceptButton.Get(), true);
            Label(all, "一括承認");
            Place(all, AllButtonPos2);
            bind(all, &FriendController::RequestAllFriend);
            SetShown(deny, true);
            Label(deny, "一括拒否");
            Place(deny, AllButtonPos3);
            bind(deny, &FriendController::DenyAllFriend);
            SetShown(MenuButtonPart, true);
            SetShown(HistorySearchButtonPart, true);
            SetShown(SearchButtonPart, false);
            break;
        case PAGE::LIST: {
            ButtonAnimation(MenuListButton.Get(), true);
            SetShown(gift, true);
            bind(gift, &FriendController::GiftAllFriend);
            // A list full of friends who have already had their gift disables the button just as
            // an empty list does.
            flag =
                std::any_of(list.begin(), list.end(), [](const Logic::Friend& f) { return f.canSendGift; });
            FriendView::SetLook(gift, flag);
            if (gift) gift->SetEnable(flag);
            SetShown(all, false);
            SetShown(deny, false);
            SetTextShown(ListUnderText, true);
            SetShown(MenuButtonPart, true);
            SetShown(HeaderButtonPart, true);
            SetShown(HistorySearchButtonPart, true);
            SetShown(SearchButtonPart, false);
            break;
        }
        case PAGE::SEARCH:
            ButtonAnimation(MenuSearchButton.Get(), true);
            Label(all, "一括申請");
            Place(all, AllButtonPos1);
            bind(all, &FriendController::RequestAllFriend);
            SetShown(all, false);
            SetShown(deny, false);
            SetShown(MenuButtonPart, true);
            SetShown(HistorySearchButtonPart, true);
            SetShown(SearchButtonPart, true);
            SetShown(HeaderButtonPart, true);
            // Only players with status 0 count here, so results of other statuses alone leave the
            // flag false.
            flag =
                std::any_of(list.begin(), list.end(), [](const Logic::Friend& f) { return f.status == 0; });
            // Replaces the friend count with the requests still possible: a limit of 50 with 47
            // relations shows 3, matching the check in FriendRequestApi.
            if (count)
                count->SetText(Engine::Format("あと{0}件フレンド申請を行えます", FRIEND_MAX - relationCount));
            break;
        case PAGE::HISTORY:
            ButtonAnimation(isSend ? HistoryReceiveButton.Get() : HistorySendButton.Get(), true);
            SetShown(all, false);
            SetShown(deny, false);
            // No other branch sets these values back, so once applied they stay for as long as
            // this page exists.
            if (auto* list_ = scroller.Get()) {
                list_->padding.top = HISTORY_TOP_INSET;
                list_->spacing = HISTORY_SPACING;
            }
            SetShown(HeaderButtonPart, false);
            SetShown(MenuButtonPart, false);
            SetShown(HistorySearchButtonPart, false);
            SetShown(HistoryButtonPart, true);
            SetTextShown(ListUnderText, true);
            if (count) count->SetText("過去7日分の履歴が表示されます");
            break;
        default:
            break;
    }
    SetBadge(ListCount, viewList[PAGE::LIST]);
    SetBadge(RequestCount, viewList[PAGE::REQUSET]);
    SetBadge(AcceptCount, viewList[PAGE::ACCEPT]);
    // Goes by whether the list has rows, not by `flag`, which can be false while players are still
    // shown.
    if (auto* nothing = NothingUserText.Get()) {
        const bool empty = CurrentList().empty();
        nothing->GetGameObject()->SetActive(empty);
        if (empty) nothing->SetText(nothingList.count(page) ? nothingList[page] : std::string());
    }
    for (auto* button : {all, deny, gift}) {
        if (!button) continue;
        if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>())
            image->SetColor(flag ? Engine::Color::white() : Engine::Color::grey());
    }
    // The gift button is left out, as the LIST branch has already set its state. Labels keep their
    // white colour and only lose opacity when disabled.
    for (auto* button : {all, deny}) {
        if (!button) continue;
        if (auto* label = FriendView::LabelOf(button)) {
            Engine::Color color = Engine::Color::white();
            if (!flag) color.a = DIMMED_LABEL;
            label->SetColor(color);
        }
        button->SetEnable(flag);
    }
}

// Deactivates all page buttons before activating the given one, so at most one is highlighted. A
// null button leaves them all inactive.
void FriendController::ButtonAnimation(Components::MemoryButton* button, bool isPage) {
    (void)isPage;
    for (auto* each : PageButtons())
        each->Deactive();
    if (button) button->Active();
}

// Ends with every page button inactive; the branch for the page in SetButton then activates its
// own.
void FriendController::InitUI() {
    for (auto* button : PageButtons())
        ButtonAnimation(button, true);
    for (auto* button : PageButtons())
        button->Deactive();
}

// Sorts the current page's list in place, so the order lasts until that list is loaded again.
// Without a dropdown the filter is -1, and without a toggle the order is ascending.
void FriendController::GetSortData() {
    const int filter = FilterDown ? FilterDown->Value() : -1;
    const bool descending = OrderByButton && OrderByButton->IsOn();
    SortFriends(CurrentList(), filter, descending);
    Reload();
}

void FriendController::Reload() {
    auto* list = scroller.Get();
    if (!list) return;
    // The page becomes the data source on the first reload only. The flag is set before the call,
    // so a reload triggered from inside it would not attach a second time.
    if (!_attached) {
        _attached = true;
        list->SetDataSource(this);
    }
    list->ReloadData();
}

// Also names the sort choices on its first call, in the order of Friend::FILTER: login, rank,
// relation. A dropdown with fewer than three options gets only the labels that fit.
int FriendController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    if (!isOnce) {
        isOnce = true;
        if (auto* choice = dropdown.Get()) {
            const char* labels[] = {"最終ログイン", "ユーザーランク", "関係"};
            for (std::size_t i = 0; i < choice->options.size() && i < 3; ++i)
                choice->options[i].text = labels[i];
            choice->RefreshShownValue();
        }
    }
    return static_cast<int>(CurrentList().size());
}

// Must make the same choice between heading and player row as GetCellView, or rows would get the
// wrong height. An index outside the list gets the normal row height.
float FriendController::GetCellViewSize(Platform::Scroller::Scroller&, int dataIndex) {
    const auto& list = CurrentList();
    if (dataIndex >= 0 && dataIndex < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(dataIndex)].isFake)
        return HEADING_HEIGHT;
    return ROW_HEIGHT;
}

// Supplies the cell for one row: a heading cell for records marked isFake, otherwise a player
// cell. Returns null for an index outside the list, a missing template or a cell of another type.
Platform::Scroller::CellView* FriendController::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                            int) {
    const auto& records = CurrentList();
    if (dataIndex < 0 || dataIndex >= static_cast<int>(records.size())) return nullptr;
    const Logic::Friend record = records[static_cast<std::size_t>(dataIndex)];
    if (record.isFake) {
        auto* cell =
            scrollItem1 ? dynamic_cast<FriendHistoryView*>(list.GetCellView(scrollItem1.Get())) : nullptr;
        // A date heading has no actions, so it gets no callbacks.
        if (cell) cell->Create(record, currentPage, nullptr, nullptr);
        return cell;
    }
    auto* cell = scrollItem ? dynamic_cast<FriendView*>(list.GetCellView(scrollItem.Get())) : nullptr;
    if (!cell) return nullptr;
    Engine::ObjectRef<FriendController> self(this);
    // The cell hands its record back when pressed, and the action then follows the page current at
    // that moment.
    cell->Create(
        record, currentPage,
        [self](const Logic::Friend& f) {
            if (auto* page = self.Get()) page->ListViewAction(f);
        },
        [self](const Logic::Friend& f) {
            if (auto* page = self.Get()) page->ListViewDenyAction(f);
        });
    return cell;
}

}  // namespace Page::Friend
