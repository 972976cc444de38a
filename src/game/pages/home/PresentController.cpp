/*
 * Runs the present box popup, its receive history and its filter. The controller keeps one
 * SortInfo as the current filter and order; a change to either updates it and fetches the list
 * again, and so does a finished receive. Answers land in ShowList, which stores the presents and
 * reloads the scroller, and the scroller then asks the controller for rows. The filter popup hands
 * back two toggle indexes, which the controller turns into kind ids. Callbacks hold an ObjectRef
 * and test it first, because a popup may be gone when an answer or a click arrives.
 */
#include "pages/home/PresentController.h"

#include <algorithm>
#include <map>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Graphic.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/BundleAssetDetailMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PresentKindMasterAccessor.h"
#include "masterdata/accessors/ReasonMasterAccessor.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/UserPresentRequest.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::PresentBox {
namespace {

using Zelvin::Game::MasterDataAccessor;

// The single "OK" button (also the back key) of the box's result and history popups.
std::vector<PopupTypes::ButtonInfo> OkOnly() {
    PopupTypes::ButtonInfo ok;
    ok.title = "OK";
    ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
    ok.isNativeBackButton = true;
    return {ok};
}

// Unset text references are skipped, so a template may leave out labels it does not need.
void SetText(const Engine::ObjectRef<Engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A kind that is missing from the master data counts as one without expiry.
bool KindExpires(int kindId) {
    for (const auto& kind : MasterDataAccessor::presentKind->All()) {
        if (kind.id == kindId) return kind.isExpired != 0;
    }
    return false;
}

// An unknown reason gives an empty message, and ReasonText still receives the present's own
// message.
std::string ReasonMessage(int reasonId) {
    for (const auto& reason : MasterDataAccessor::reason->All()) {
        if (reason.id == reasonId) return reason.message;
    }
    return {};
}

// Turns a failed creation into null, so callers need one check and can return, leaving what is on
// screen as it was.
template <class Request>
std::shared_ptr<Request> NewRequest() {
    auto created = AppliAPIManager::CreateRequest<Request>();
    return created.Ok() ? created.Value() : nullptr;
}

}  // namespace

// Fills a row for either list. The button and the action matter only in the box; the history hides
// the button and passes no action.
void PresentItem::Create(const Logic::Present& data, bool isHistory, Action action) {
    presentId = data.id;
    receiveAction = std::move(action);
    // With an asset number of 3 the text is the item's name followed by "×3".
    SetText(presentName, IconMaker::GetItemName(data.assetId, data.referenceId, 0) + "×" +
                             std::to_string(data.assetNumber));
    SetText(presentComment, ReasonText(ReasonMessage(data.reasonId), data.jsonMessage));
    SetText(presentRecieveDay, data.createdAt.value_or(""));
    SetText(presentEndDay, EndDayText(data.expiredAt, KindExpires(data.kindId)));
    if (ReceiveButton) {
        ReceiveButton->GetGameObject()->SetActive(!isHistory);
        // Create may run again on a row that already showed another present. Without clearing, the
        // old listeners would stay and one press would send several receive requests.
        ReceiveButton->onClick.RemoveAllListeners();
        Engine::ObjectRef<PresentItem> self(this);
        ReceiveButton->onClick.AddListener([self] {
            if (self) self->ReceivePresent();
        });
    }
    // Has to come after the general texts: in the history the end day field is reused, and its
    // expiry text is overwritten with the day of receipt. Nothing here turns the labels back, so a
    // row that has served the history is not fit for the box.
    if (isHistory) {
        if (presentEndDayLabel) presentEndDayLabel->SetActive(false);
        SetText(presentRecieveDayLabel, "受け取り日時");
        SetText(presentEndDay, DayText(data.receivedAt));
    }
}

void PresentItem::ReceivePresent() {
    if (receiveAction) receiveAction(presentId);
}

// The default list has to exist before the first SortInfo copies it. The kind texts can wait until
// after the request, because showing the answer does not use them; the filter popup and its label
// do.
void PresentController::Create() {
    SetUI();
    const auto& kinds = MasterDataAccessor::presentKind->All();
    defaultList = MakeDefaultList(kinds);
    // "DESC" and the zero indexes match the starting labels set in SetUI and the initial `IsASC`
    // of false. Change them together.
    presentSortInfo = SortInfo{defaultList, "DESC", 0, 0, 0};
    GetPresentData(presentSortInfo);
    kindTextList = MakeKindTextList(kinds);
}

// Listeners are added without removing earlier ones, so this is meant to run once per box. Run
// twice, one press on the order button would flip the order and flip it back.
void PresentController::SetUI() {
    Engine::ObjectRef<PresentController> self(this);
    if (OrderButton) {
        OrderButton->onClick.AddListener([self] {
            if (self) self->ShowOrderBy();
        });
    }
    if (HistoryButton) {
        HistoryButton->onClick.AddListener([self] {
            if (self) self->ShowHistory();
        });
    }
    if (SortButton) {
        SortButton->onClick.AddListener([self] {
            if (self) self->ShowSortPopup();
        });
    }
    SetText(SortText, "すべて");
    SetText(OrderText, "新しい順");
}

void PresentController::GetPresentData(const SortInfo& info) {
    auto request = NewRequest<API::UserPresentRequest>();
    if (!request) return;
    // Only the kind ids and the order go to the server. The expiry choice has already been worked
    // into the ids by KindIdsFor.
    request->SetData({info.kindIds, info.orderBy});
    // Fetches may overlap (a receive, then a quick filter change): only the latest one's
    // answer decides the list.
    const std::uint64_t fetch = ++_latestFetch;
    Engine::ObjectRef<PresentController> self(this);
    request->Send(
        [self, fetch](const API::UserResponse& response) {
            // If fetches 1 and 2 are both under way, `_latestFetch` is 2, so answer 1 is dropped
            // whether it comes before or after answer 2.
            if (!self || fetch != self->_latestFetch) return;
            std::vector<Logic::Present> list;
            // An answer without a user gives an empty list, which is shown as an empty box.
            if (response.User) {
                for (const auto& present : response.User->Present) {
                    if (present) list.push_back(*present);
                }
            }
            self->ShowList(std::move(list));
        },
        {});
}

// Replaces the whole list and brings everything that depends on it into line: the empty note, the
// receive-all button and the rows. `_applied` goes up even if the list is the same as before.
void PresentController::ShowList(std::vector<Logic::Present> list) {
    presentList = std::move(list);
    ++_applied;
    const bool empty = presentList.empty();
    if (NothingToPresentText) NothingToPresentText->SetActive(empty);
    // Enabled whenever there is something to receive, also after an empty filter.
    if (receiveAllButton) receiveAllButton->SetEnable(!empty);
    if (!scroller) return;
    // The scroller gets its data source with the first answer, when there is a list to show. Later
    // answers only need the reload.
    if (!_attached) {
        scroller->SetDataSource(this);
        _attached = true;
    }
    scroller->ReloadData();
}

// The order matters: check that the body holds a controller, open the popup, take its button, then
// start the first fetch. A null body returns null without opening anything.
Popup* PresentController::OpenInPopup(Engine::GameObject* body,
                                      std::function<void(PresentController&)> onClosed) {
    auto* box = body ? body->GetComponent<PresentController>() : nullptr;
    if (!box) {
        if (body) Engine::Object::Destroy(body);
        return nullptr;
    }
    Engine::ObjectRef<PresentController> controller(box);
    PageKit::PopupButton receiveAll{"全てを受け取る",
                                    [controller] {
                                        if (controller) controller->ReceivePresentOnce();
                                    },
                                    true};
    auto* popup = PageKit::OpenBody("プレセントボックス", body,
                                    {.size = PopupTypes::Size::L,
                                     .allowAutoClose = false,
                                     .ok = std::move(receiveAll),
                                     .cancel = PageKit::Cancel(),
                                     .onClosed = [controller, onClosed = std::move(onClosed)] {
                                         // `onClosed` is skipped if the box is already gone by
                                         // then, so it can rely on a live controller.
                                         if (controller && onClosed) onClosed(*controller.Get());
                                     }});
    if (!popup) return nullptr;
    // Index 1 is taken as the receive-all button, with cancel before it. It is stored before
    // Create so that the first ShowList can already enable or disable it.
    if (popup->buttonList.size() > 1) box->receiveAllButton = popup->buttonList[1];
    box->Create();
    return popup;
}

// Sends the ids in the list as last fetched, so with a filter set only the matching presents are
// received. With an empty list no request is sent.
void PresentController::ReceivePresentOnce() {
    std::vector<int> ids;
    for (const auto& present : presentList)
        ids.push_back(present.id);
    if (!ids.empty()) ReceivePresent(ids);
}

void PresentController::ReceivePresentOne(int id) {
    // The braces make a list holding this one id, so single and bulk receiving share the same
    // path.
    ReceivePresent({id});
}

void PresentController::ReceivePresent(const std::vector<int>& ids) {
    auto request = NewRequest<API::PresentReceiveRequesst>();
    if (!request) return;
    request->SetData({ids});
    Engine::ObjectRef<PresentController> self(this);
    request->Send(
        [self, ids](const API::RewardResponse& response) {
            if (!self) return;
            // A copy, taken before the new fetch can replace `presentList`. IsAllRecieved needs
            // the presents as they were in order to look up the requested ids.
            const std::vector<Logic::Present> before = self->presentList;
            // Merges the returned user into the local one, so that the save that follows includes
            // the change.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            std::vector<Logic::Reward> rewards;
            std::size_t received = 0;
            if (response.Reward) {
                // Counted before AC::GroupSameRewards merges entries for display; the check below
                // needs the raw number of rewards.
                received = response.Reward->size();
                for (const auto& present : *response.Reward) {
                    rewards.push_back({present.assetId, present.referenceId, present.assetNumber, 0, 0});
                }
            }
            // Fetches with the current filter and order, so the box refreshes behind the rewards
            // popup without losing the player's choice.
            self->GetPresentData(self->presentSortInfo);
            const bool all =
                IsAllRecieved(ids, before, received, MasterDataAccessor::bundleAssetDetail->All());
            self->ShowReceivePopup(rewards, all);
        },
        {});
}

// Three outcomes: nothing arrived and something was held back, which shows only the limit text;
// some arrived, which shows the rewards with the limit note; all arrived, which shows the rewards
// alone.
void PresentController::ShowReceivePopup(const std::vector<Logic::Reward>& rewards, bool allReceived) {
    if (!allReceived && rewards.empty()) {
        auto* popup =
            AC::Popup("プレゼント受け取り",
                      "<color=#E2ABBF>"
                      "※所持上限に達しているアイテムがあります\n対象アイテムは受け取れませんでした</color>");
        if (!popup) return;
        PopupOptions options;
        options.allowAutoClose = false;
        options.buttonInfoList = OkOnly();
        popup->SetOptions(std::move(options));
        popup->Open();
        return;
    }
    // Registers the asset popups on first need, since the instantiation below looks the template
    // up by name.
    if (!Engine::Templates::Contains(Components::ReceiveAssetPopup::TEMPLATE))
        Components::RegisterAssetPopupTemplates();
    auto* body =
        Engine::InstantiateAs<Components::ReceiveAssetPopup>(Components::ReceiveAssetPopup::TEMPLATE);
    if (!body) return;
    body->Create(AC::GroupSameRewards(rewards), "以上のアイテムを受け取りました",
                 allReceived ? Components::ReceiveAssetPopup::AlertTextType::NONE
                             : Components::ReceiveAssetPopup::AlertTextType::EXIST_POSSESSION_LIMIT_ITEM);
    auto* popup = AC::Popup("プレゼント受け取り", body->GetGameObject(), false);
    if (!popup) return;
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.okButtonTitle = "OK";
    popup->SetOptions(std::move(options));
    popup->Open();
}

void PresentController::ShowHistory() {
    // The body's template name is data on the controller. If it is empty or not registered, the
    // press does nothing.
    if (HistoryPopup.empty() || !Engine::Templates::Contains(HistoryPopup)) return;
    auto* body = Engine::Instantiate(HistoryPopup);
    if (!body) return;
    auto* history = body->GetComponent<PresentHistory>();
    auto* popup = AC::Popup("受け取り履歴", body, false);
    if (!popup || !history) return;
    PopupOptions options;
    options.size = PopupTypes::Size::L;
    options.buttonInfoList = OkOnly();
    popup->SetOptions(std::move(options));
    popup->Open();
    // The history is requested only once its popup has been set up and opened; the rows appear
    // when the answer comes.
    history->Create();
}

void PresentController::ShowSortPopup() {
    if (SortPopup.empty() || !Engine::Templates::Contains(SortPopup)) return;
    auto* body = Engine::Instantiate(SortPopup);
    auto* sort = body ? body->GetComponent<PresentSort>() : nullptr;
    if (!sort) return;
    auto* popup = AC::Popup("フィルター", body, false);
    if (!popup) return;
    Engine::ObjectRef<PresentSort> filter(sort);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.okButtonTitle = "OK";
    // OK reaches the list in two steps: the filter body's SendSortInfo reads its toggles and calls
    // the action given to Create below, which calls the controller's own SendSortInfo.
    options.okButtonDelegate = [filter] {
        if (filter) filter->SendSortInfo();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
    Engine::ObjectRef<PresentController> self(this);
    sort->Create(kindTextList, presentSortInfo, [self](int indexKind, int indexExpire) {
        if (self) self->SendSortInfo(indexKind, indexExpire);
    });
}

// Builds the kind toggles, restores the previous choice, and only then adds the listeners, so the
// setup does not trigger them. The final CheckToggle brings indexes and graphics into line once.
void PresentSort::Create(const KindTextList& kindTextList, const SortInfo& info, Action action) {
    _action = std::move(action);
    const SortLayout layout = LayoutSort(kindTextList);
    // The "all" toggle is in the body; one more per kind pair, labelled with its X0 kind's name.
    for (std::size_t k = 0; k < layout.attribIdList.size() && attribTemplate && attribParent; ++k) {
        auto* copy = Engine::Instantiate(attribTemplate->GetGameObject(), attribParent.Get());
        copy->SetActive(true);
        auto* toggle = copy->GetComponent<Engine::Toggle>();
        attribList.emplace_back(toggle);
        auto* label = copy->GetComponentInChildren<Engine::Text>();
        // Label 0 belongs to the "all" toggle, so pair k takes label k + 1: the first copy, k = 0,
        // gets label 1.
        if (label && k + 1 < layout.labels.size()) label->SetText(layout.labels[k + 1]);
        attribLabelList.emplace_back(label);
    }
    // All toggles are switched off before they join their groups, so no leftover state competes
    // with the choice restored below.
    for (auto* list : {&expireList, &attribList}) {
        for (auto& ref : *list) {
            if (ref) ref->SetIsOnWithoutNotify(false);
        }
    }
    for (auto& ref : expireList)
        if (ref) ref->SetGroup(Expire.Get());
    for (auto& ref : attribList)
        if (ref) ref->SetGroup(Attribute.Get());
    // An index outside the list selects nothing, and CheckToggle then reports 0 for that group.
    const auto pick = [](auto& list, int index) {
        if (index >= 0 && index < static_cast<int>(list.size()) && list[index])
            list[index]->SetIsOnWithoutNotify(true);
    };
    pick(expireList, info.indexExpire);
    pick(attribList, info.indexKind);
    Engine::ObjectRef<PresentSort> self(this);
    for (auto* list : {&expireList, &attribList}) {
        for (auto& ref : *list) {
            if (!ref) continue;
            ref->onValueChanged.AddListener([self](bool) {
                if (self) self->CheckToggle();
            });
        }
    }
    CheckToggle();
}

// Takes the first toggle that is on in each list, so the second kind toggle gives 1. None on gives
// 0, the same as "all". It also shows or hides each toggle's graphic to match its state.
void PresentSort::CheckToggle() {
    const auto active = [](const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->IsOn()) return static_cast<int>(i);
        return 0;
    };
    indexExpire = active(expireList);
    indexKind = active(attribList);
    for (auto* list : {&expireList, &attribList})
        for (auto& ref : *list)
            if (ref && ref->graphic) ref->graphic->GetGameObject()->SetActive(ref->IsOn());
}

void PresentSort::SendSortInfo() {
    // Reads the toggles once more, so the indexes passed on are those on screen when OK is
    // pressed.
    CheckToggle();
    if (_action) _action(indexKind, indexExpire);
}

void PresentHistory::Create() {
    auto request = NewRequest<API::UserPresentRequest>();
    if (!request) return;
    request->SetData({{1}, "DESC"});
    Engine::ObjectRef<PresentHistory> self(this);
    request->Send(
        [self](const API::UserResponse& response) {
            if (!self) return;
            self->histroyData.clear();
            if (response.User) {
                for (const auto& present : response.User->Present)
                    if (present) self->histroyData.push_back(*present);
            }
            const bool empty = self->histroyData.empty();
            if (self->nothingView) self->nothingView->SetActive(empty);
            if (self->scroller) {
                // With no presents the scroller is hidden and gets no data source; the empty view
                // takes its place.
                self->scroller->GetGameObject()->SetActive(!empty);
                if (!empty) {
                    self->scroller->SetDataSource(self.Get());
                    self->scroller->ReloadData();
                }
            }
        },
        {});
}

int PresentHistory::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(histroyData.size());
}

float PresentHistory::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

Platform::Scroller::CellView* PresentHistory::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                          int) {
    // Guards the index before the vector is read. The cast below gives null if the cell is not a
    // PresentItem, and null is then returned.
    if (!rowTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(histroyData.size())) return nullptr;
    auto* row = dynamic_cast<PresentItem*>(list.GetCellView(rowTemplate.Get()));
    if (row) row->Create(histroyData[dataIndex], true, nullptr);
    return row;
}

// Reports the size of the last applied list at once, without asking the server: 0 before the first
// answer, and with a filter set only the matching presents.
void PresentController::GetPresentBoxCount(const std::function<void(int)>& backAction) const {
    if (backAction) backAction(static_cast<int>(presentList.size()));
}

// Both texts are chosen from the old value of `IsASC`, so the flip has to come after them. From
// the starting false this sends "ASC", shows "古い順" and leaves true. The filter stays as it is.
void PresentController::ShowOrderBy() {
    presentSortInfo.orderBy = IsASC ? "DESC" : "ASC";
    SetText(OrderText, IsASC ? "新しい順" : "古い順");
    IsASC = !IsASC;
    GetPresentData(presentSortInfo);
}

void PresentController::SendSortInfo(int indexKind, int indexExpire) {
    const SortLayout layout = LayoutSort(kindTextList);
    SortToggle chosen;
    // Index 0 means "all" and has no entry of its own, so toggle 2 reads attribIdList[1]. Anything
    // out of range falls back to 0 with an empty choice.
    if (indexKind > 0 && indexKind <= static_cast<int>(layout.attribIdList.size())) {
        chosen = layout.attribIdList[indexKind - 1];
    } else {
        indexKind = 0;
    }
    // Starts from a copy of the current info so that the chosen order survives a filter change.
    SortInfo info = presentSortInfo;
    info.kindIds = KindIdsFor(layout, chosen, indexExpire);
    info.indexExpire = indexExpire;
    info.indexKind = indexKind;
    info.labelKindId = chosen.IdOff;
    ShowPresentData(info);
}

void PresentController::ShowPresentData(const SortInfo& info) {
    presentSortInfo = info;
    // The qualifier is needed: inside the class the plain name SortText means the label member,
    // which hides the function.
    SetText(SortText, PresentBox::SortText(info, kindTextList));
    GetPresentData(presentSortInfo);
}

int PresentController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(presentList.size());
}

float PresentController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

Platform::Scroller::CellView* PresentController::GetCellView(Platform::Scroller::Scroller& list,
                                                             int dataIndex, int) {
    if (!rowTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(presentList.size())) return nullptr;
    auto* row = dynamic_cast<PresentItem*>(list.GetCellView(rowTemplate.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<PresentController> self(this);
    // The row keeps the present's id rather than its index, so a press still names the right
    // present if the list changes in the meantime.
    row->Create(presentList[dataIndex], false, [self](int id) {
        if (self) self->ReceivePresentOne(id);
    });
    return row;
}

}  // namespace Page::PresentBox
