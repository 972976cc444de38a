#include "pages/home/PresentController.h"

#include <algorithm>
#include <map>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/UserPresentRequest.h"
#include "ui/ButtonBase.h"

namespace Page::PresentBox {
namespace {

using Zelvin::Game::MasterDataAccessor;

void SetText(const Engine::ObjectRef<Engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

bool KindExpires(int kindId) {
    for (const auto& kind : MasterDataAccessor::presentKind->All()) {
        if (kind.id == kindId) return kind.isExpired != 0;
    }
    return false;
}

std::string ReasonMessage(int reasonId) {
    for (const auto& reason : MasterDataAccessor::reason->All()) {
        if (reason.id == reasonId) return reason.message;
    }
    return {};
}

// FIXME: the asset's display name from the icon maker once it lands; until then the asset kind
// and id, so a row still tells presents apart.
std::string AssetName(int assetId, int referenceId) {
    return "アセット" + std::to_string(assetId) + "-" + std::to_string(referenceId);
}

template <class Request>
std::shared_ptr<Request> NewRequest() {
    auto created = Zelvin::Game::APIManager::Instance().CreateRequest<Request>();
    return created.Ok() ? created.Value() : nullptr;
}

}  // namespace

void PresentItem::Create(const Logic::Present& data, bool isHistory, Action action) {
    presentId = data.id;
    receiveAction = std::move(action);
    SetText(presentName, AssetName(data.assetId, data.referenceId) + "×" + std::to_string(data.assetNumber));
    SetText(presentComment, ReasonText(ReasonMessage(data.reasonId), data.jsonMessage));
    SetText(presentRecieveDay, data.createdAt.value_or(""));
    SetText(presentEndDay, EndDayText(data.expiredAt, KindExpires(data.kindId)));
    if (ReceiveButton) {
        ReceiveButton->GetGameObject()->SetActive(!isHistory);
        ReceiveButton->onClick.RemoveAllListeners();
        Engine::ObjectRef<PresentItem> self(this);
        ReceiveButton->onClick.AddListener([self] {
            if (self) self->ReceivePresent();
        });
    }
    if (isHistory) {
        if (presentEndDayLabel) presentEndDayLabel->SetActive(false);
        SetText(presentRecieveDayLabel, "受け取り日時");
        SetText(presentEndDay, DayText(data.receivedAt));
    }
}

void PresentItem::ReceivePresent() {
    if (receiveAction) receiveAction(presentId);
}

void PresentItem::RemapReferences(const Engine::CloneMap& map) {
    CellView::RemapReferences(map);
    map.Remap(ReceiveButton);
    for (auto* text :
         {&presentName, &presentComment, &presentRecieveDay, &presentRecieveDayLabel, &presentEndDay}) {
        map.Remap(*text);
    }
    map.Remap(presentEndDayLabel);
}

void PresentController::Create() {
    SetUI();
    const auto& kinds = MasterDataAccessor::presentKind->All();
    defaultList = MakeDefaultList(kinds);
    presentSortInfo = SortInfo{defaultList, "DESC", 0, 0, 0};
    GetPresentData(presentSortInfo);
    kindTextList = MakeKindTextList(kinds);
}

void PresentController::SetUI() {
    Engine::ObjectRef<PresentController> self(this);
    if (OrderButton) {
        OrderButton->onClick.AddListener([self] {
            if (self) self->ShowOrderBy();
        });
    }
    // FIXME: the filter and history popups open from SortButton and HistoryButton once the
    // facade's popup builder lands; SendSortInfo takes the filter body's choice meanwhile.
    SetText(SortText, "すべて");
    SetText(OrderText, "新しい順");
}

void PresentController::GetPresentData(const SortInfo& info) {
    auto request = NewRequest<API::UserPresentRequest>();
    if (!request) return;
    request->SetData({info.kindIds, info.orderBy});
    // Fetches may overlap (a receive, then a quick filter change): only the latest one's
    // answer decides the list.
    const std::uint64_t fetch = ++_latestFetch;
    Engine::ObjectRef<PresentController> self(this);
    request->Send(
        [self, fetch](const API::UserResponse& response) {
            if (!self || fetch != self->_latestFetch) return;
            std::vector<Logic::Present> list;
            if (response.User) {
                for (const auto& present : response.User->Present) {
                    if (present) list.push_back(*present);
                }
            }
            self->ShowList(std::move(list));
        },
        {});
}

void PresentController::ShowList(std::vector<Logic::Present> list) {
    presentList = std::move(list);
    ++_applied;
    const bool empty = presentList.empty();
    if (NothingToPresentText) NothingToPresentText->SetActive(empty);
    // Enabled whenever there is something to receive, also after an empty filter.
    if (receiveAllButton) receiveAllButton->SetEnable(!empty);
    if (!scroller) return;
    if (!_attached) {
        scroller->SetDataSource(this);
        _attached = true;
    }
    scroller->ReloadData();
}

void PresentController::ReceivePresentOnce() {
    std::vector<int> ids;
    for (const auto& present : presentList)
        ids.push_back(present.id);
    if (!ids.empty()) ReceivePresent(ids);
}

void PresentController::ReceivePresentOne(int id) {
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
            const std::vector<Logic::Present> before = self->presentList;
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            std::vector<Logic::Reward> rewards;
            std::size_t received = 0;
            if (response.Reward) {
                received = response.Reward->size();
                for (const auto& present : *response.Reward) {
                    rewards.push_back({present.assetId, present.referenceId, present.assetNumber, 0, 0});
                }
            }
            self->GetPresentData(self->presentSortInfo);
            const bool all =
                IsAllRecieved(ids, before, received, MasterDataAccessor::bundleAssetDetail->All());
            if (self->showReceivePopup) self->showReceivePopup(rewards, all);
        },
        {});
}

void PresentController::GetPresentBoxCount(const std::function<void(int)>& backAction) const {
    if (backAction) backAction(static_cast<int>(presentList.size()));
}

void PresentController::ShowOrderBy() {
    presentSortInfo.orderBy = IsASC ? "DESC" : "ASC";
    SetText(OrderText, IsASC ? "新しい順" : "古い順");
    IsASC = !IsASC;
    GetPresentData(presentSortInfo);
}

void PresentController::SendSortInfo(int indexKind, int indexExpire) {
    const SortLayout layout = LayoutSort(kindTextList);
    SortToggle chosen;
    if (indexKind > 0 && indexKind <= static_cast<int>(layout.attribIdList.size())) {
        chosen = layout.attribIdList[indexKind - 1];
    } else {
        indexKind = 0;
    }
    SortInfo info = presentSortInfo;
    info.kindIds = KindIdsFor(layout, chosen, indexExpire);
    info.indexExpire = indexExpire;
    info.indexKind = indexKind;
    info.labelKindId = chosen.IdOff;
    ShowPresentData(info);
}

void PresentController::ShowPresentData(const SortInfo& info) {
    presentSortInfo = info;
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
    row->Create(presentList[dataIndex], false, [self](int id) {
        if (self) self->ReceivePresentOne(id);
    });
    return row;
}

void PresentController::RemapReferences(const Engine::CloneMap& map) {
    Behaviour::RemapReferences(map);
    for (auto* button : {&SortButton, &OrderButton, &HistoryButton, &receiveAllButton})
        map.Remap(*button);
    map.Remap(SortText);
    map.Remap(OrderText);
    map.Remap(NothingToPresentText);
    map.Remap(scroller);
    map.Remap(rowTemplate);
}

}  // namespace Page::PresentBox
