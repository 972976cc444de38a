/*
 * Runs the challenge list page: it fetches the user's progress, builds the three tabs, turns the
 * chosen tab into a flat list of label and step rows, and feeds them to the scroller as its data
 * source. _currentChallengeList is the shared centre: the cells, the receive-all button and the
 * choice of steps to receive all read it. Receiving merges the response into LocalData::User first
 * and then rebuilds the list and badges from that state. Callbacks hold an ObjectRef to the page,
 * since it may be gone when a reply arrives.
 */
#include "pages/challenge/ChallengeListScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "app/EnumListExtension.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/ChallengeContentMasterAccessor.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/ChallengeReceive.h"
#include "pages/challenge/ChallengeListItem.h"
#include "pages/challenge/ChallengeListLabelItem.h"
#include "pages/challenge/ChallengeRemainingTimeBalloon.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Challenge {

namespace {

using Zelvin::Game::MasterDataAccessor;
using ChallengeType = Zelvin::Game::EnumList::ChallengeType;
using Zelvin::Game::EnumListExtension;
using TipsPageType = Zelvin::Game::EnumList::TipsPageType;

constexpr const char* TITLE = "チャレンジ";
constexpr const char* REWARD_TITLE = "チャレンジ達成報酬";
constexpr const char* REWARD_TEXT = "報酬を受け取りました";
// Fixed ids of the two challenges that belong to no event; the event ones are looked up by type
// instead.
constexpr int COMMON_CHALLENGE_ID = 1;
constexpr int DAILY_CHALLENGE_ID = 2;
constexpr int LIMITATION_HIDDEN_COUNT = 2;
// Parts of content names, matched anywhere in the name, so "QuestDaily" also hides a content whose
// name merely contains it.
constexpr std::string_view LIMITATION_HIDDEN[LIMITATION_HIDDEN_COUNT] = {"QuestDaily", "Treasure"};

bool IsKind(const DTO::DTOChallenge& challenge, ChallengeType type) {
    return challenge.type == EnumListExtension::ToTypeString(type);
}

bool EventInTerm(int eventId) {
    const auto& event = MasterDataAccessor::eventMaster->Find(eventId);
    // A row with id 0 counts as no event, so a challenge without a real event is never in term
    // here.
    return event.id != 0 && Utils::DateTimeUtil::IsInTerm(event.startAt, event.completionAt);
}

// The ids of the challenges of `type` whose event is in term, in master order.
std::vector<int> EventChallengeIds(ChallengeType type) {
    std::vector<int> ids;
    for (const auto& row : MasterDataAccessor::challenge->All())
        if (IsKind(row, type) && EventInTerm(row.eventId)) ids.push_back(row.id);
    return ids;
}

// Without a user nothing is receivable, which lets callers pass LocalData::User unchecked.
bool Receivable(const User* user, const Logic::Challenge& challenge) {
    return user && user->ExistReceivableChallengeReward(challenge.challengeId, challenge.challengeSettingId);
}

bool Received(const User* user, const Logic::Challenge& challenge) {
    return user && user->IsReceivedChallengeReward(challenge.challengeId, challenge.challengeSettingId);
}

// Returns null when the request cannot be created, so callers must test the result before sending.
std::shared_ptr<API::ChallengeReceive> NewReceive(int challengeId, std::vector<int> settingIds) {
    auto created = AppliAPIManager::CreateRequest<API::ChallengeReceive>();
    if (!created.Ok()) return nullptr;
    created.Value()->SetData({challengeId, std::move(settingIds)});
    return created.Value();
}

// The response's rewards, tagged with the challenge's event.
std::vector<Logic::Reward> TaggedRewards(const API::ChallengeReceiveResponse& response, int challengeId) {
    std::vector<Logic::Reward> rewards = response.Reward;
    const int eventId = MasterDataAccessor::challenge->Find(challengeId).eventId;
    // Challenges outside events have no positive event id, and their rewards stay as the response
    // gave them.
    if (eventId > 0)
        for (auto& reward : rewards)
            reward.eventId = eventId;
    return rewards;
}

// Creates the session user if there is none yet, and leaves it as it is when the response carries
// no user.
void Merge(const API::ChallengeReceiveResponse& response) {
    // The receives merge without saving: the next save writes the session cache.
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    if (response.User) LocalData::User->UpdateValue(response.User);
}

}  // namespace

// The progress is fetched before any widget is built, because the first tab, the badges and the
// rows all depend on it. The page counts as loading until CreateUi has finished.
void ChallengeListScene::Create(std::shared_ptr<SceneChangeParam::ChallengeListParam> param) {
    setIsLoadingFinish(false);
    Engine::ObjectRef<ChallengeListScene> self(this);
    AC::Instance()->GetUserChallengeProgress([self, param] {
        if (auto* page = self.Get()) page->CreateUi(param);
    });
}

void ChallengeListScene::CreateUi(std::shared_ptr<SceneChangeParam::ChallengeListParam> param) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::HomeTitle), TITLE, true);

    struct TabEntry {
        ChallengeTab tab;
        const char* text;
        // A pointer to member lets one loop store each new button in its own field of the page.
        Engine::ObjectRef<Components::TabButton> ChallengeListScene::*field;
    };
    static constexpr TabEntry TABS[] = {
        {ChallengeTab::LIMITED, "期間限定", &ChallengeListScene::_limitedChallengeButton},
        {ChallengeTab::DAILY, "デイリー", &ChallengeListScene::_dailyChallengeButton},
        {ChallengeTab::COMMON, "累計", &ChallengeListScene::_commonChallengeButton},
    };
    Engine::ObjectRef<ChallengeListScene> self(this);
    for (const auto& entry : TABS) {
        // Without a template or an area no tab can be made, so the loop ends; a single failed copy
        // below skips just that tab.
        if (!_tabButtonTemplate || !_tabArea) break;
        auto* made = Engine::Instantiate(_tabButtonTemplate->GetGameObject(), _tabArea.Get());
        auto* tab = made ? made->GetComponent<Components::TabButton>() : nullptr;
        if (!tab) continue;
        // The limited tab is created even without a limited challenge, but stays inactive, so its
        // field is set either way.
        made->SetActive(entry.tab != ChallengeTab::LIMITED || ExistLimitedChallenge());
        this->*entry.field = tab;
        if (auto* button = tab->Button()) {
            button->SetText(entry.text);
            button->onClick.AddListener([self, which = entry.tab] {
                if (auto* page = self.Get()) page->OnClickChallengeTabButton(which, false);
            });
        }
    }
    // Needs the tab buttons from the loop above, as the badges hang on them.
    UpdateButtonBadge();
    PageKit::Bind(_receiveAllRewardsButton.Get(), *this, &ChallengeListScene::OnClickReceiveAllRewardButton);

    const bool limited = ExistLimitedChallenge();
    ChallengeTab first = limited ? ChallengeTab::LIMITED : ChallengeTab::DAILY;
    // On request the page opens on the first tab with something to receive, in the order limited,
    // daily, common. If there is none, the default chosen above stands.
    if (param && param->showReceivableChallengeTab) {
        if (limited && ExistReceivableChallengeRewardBy(ChallengeTab::LIMITED)) {
            first = ChallengeTab::LIMITED;
        } else if (ExistReceivableChallengeRewardBy(ChallengeTab::DAILY)) {
            first = ChallengeTab::DAILY;
        } else if (ExistReceivableChallengeRewardBy(ChallengeTab::COMMON)) {
            first = ChallengeTab::COMMON;
        }
    }
    // Must come before the tab is opened: opening it reloads the scroller, which then asks its
    // data source for the rows.
    if (_challengeListScroller) _challengeListScroller->SetDataSource(this);
    // As isReload is false, this returns early if first already equals _currentChallengeTab; the
    // list is built here only while that field holds another value.
    OnClickChallengeTabButton(first, false);
    setIsLoadingFinish(true);
}

// Worked out at the first call and then kept, so the tabs and lists agree even if an event ends
// while the page is open. It asks for challenges of type EVENT_COMMON, yet the answer also decides
// whether the daily tab includes event dailies.
bool ChallengeListScene::ExistLimitedChallenge() {
    if (!_existLimitedChallenge)
        _existLimitedChallenge = AppliEventManager::IsEventParticipation() &&
                                 !EventChallengeIds(ChallengeType::EVENT_COMMON).empty();
    return *_existLimitedChallenge;
}

std::vector<int> ChallengeListScene::GetChallengeIdListBy(ChallengeTab tab) {
    switch (tab) {
        case ChallengeTab::COMMON:
            return {COMMON_CHALLENGE_ID};
        case ChallengeTab::DAILY: {
            std::vector<int> ids;
            // Event dailies go before the plain daily challenge: with event challenges 31 and 32
            // the result is {31, 32, 2}. Both the order of the groups on the tab and the order of
            // receiving follow from it.
            if (ExistLimitedChallenge()) ids = EventChallengeIds(ChallengeType::EVENT_DAILY);
            ids.push_back(DAILY_CHALLENGE_ID);
            return ids;
        }
        case ChallengeTab::LIMITED:
            if (ExistLimitedChallenge()) return EventChallengeIds(ChallengeType::EVENT_COMMON);
            return {};
        default:
            return {};
    }
}

bool ChallengeListScene::ExistReceivableChallengeRewardBy(ChallengeTab tab) {
    const User* user = LocalData::User.get();
    if (!user) return false;
    // Asks about whole challenges with the one-argument overload, so the answer does not depend on
    // which rows are on show.
    for (const int id : GetChallengeIdListBy(tab))
        if (user->ExistReceivableChallengeReward(id)) return true;
    return false;
}

// Lists the steps in progress of one challenge as receivable, then waiting, then received. With
// steps 1 received, 2 waiting, 3 receivable and 4 waiting, the rows are 3, 2, 4, 1.
std::vector<ChallengeListScene::ChallengeListItemData> ChallengeListScene::CreateChallengeList(
    int challengeId) {
    const User* user = LocalData::User.get();
    if (!user) return {};
    auto steps = user->GetChallengeSettingListInProgress(challengeId);
    // For a limited user, steps whose content name contains a LIMITATION_HIDDEN word are dropped
    // before sorting, so they never become rows.
    if (user->IsLimitationContent()) {
        std::erase_if(steps, [](const DTO::DTOChallengeSetting& step) {
            const auto& name = MasterDataAccessor::challengeContent->Find(step.challengeContentId).name;
            return std::any_of(std::begin(LIMITATION_HIDDEN), std::end(LIMITATION_HIDDEN),
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
        });
    }
    // Sorting by id before the split is enough to keep each of the three groups in id order.
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::vector<ChallengeListItemData> receivable, waiting, received;
    for (const auto& step : steps) {
        ChallengeListItemData row{false, 0, Logic::Challenge(challengeId, step.id)};
        if (Receivable(user, *row.challenge)) {
            receivable.push_back(std::move(row));
        } else if (Received(user, *row.challenge)) {
            received.push_back(std::move(row));
        } else {
            waiting.push_back(std::move(row));
        }
    }
    // The receivable rows are the base of the result, so the other two groups are moved behind
    // them, waiting first.
    receivable.insert(receivable.end(), std::make_move_iterator(waiting.begin()),
                      std::make_move_iterator(waiting.end()));
    receivable.insert(receivable.end(), std::make_move_iterator(received.begin()),
                      std::make_move_iterator(received.end()));
    return receivable;
}

// Rebuilds the rows for a tab. The common tab has a single challenge and gets no label; on the
// other two a label row goes in front of the steps of each challenge.
void ChallengeListScene::ChangeChallengeList(ChallengeTab tab) {
    std::vector<ChallengeListItemData> rows;
    const auto append = [&rows](std::vector<ChallengeListItemData> more) {
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    switch (tab) {
        case ChallengeTab::COMMON:
            append(CreateChallengeList(COMMON_CHALLENGE_ID));
            break;
        case ChallengeTab::DAILY:
            for (const int id : GetChallengeIdListBy(tab)) {
                const auto& master = MasterDataAccessor::challenge->Find(id);
                if (IsKind(master, ChallengeType::EVENT_DAILY)) {
                    rows.push_back({true, master.eventId, std::nullopt});
                } else if (IsKind(master, ChallengeType::DAILY)) {
                    // Event id 0 makes the label cell show the plain group's name without a
                    // remaining time.
                    rows.push_back({true, 0, std::nullopt});
                } else {
                    // A challenge of any other type gets neither a label nor its steps.
                    continue;
                }
                append(CreateChallengeList(id));
            }
            break;
        case ChallengeTab::LIMITED:
            for (const int id : GetChallengeIdListBy(tab)) {
                rows.push_back({true, MasterDataAccessor::challenge->Find(id).eventId, std::nullopt});
                append(CreateChallengeList(id));
            }
            break;
        default:
            break;
    }
    // The rows must be in place before ReloadData, because the scroller's callbacks read the
    // count, heights and contents from this list.
    _currentChallengeList = std::move(rows);
    if (_challengeListScroller) _challengeListScroller->ReloadData();
}

// Switches to a tab, or rebuilds the current one when isReload is true. The list is changed first
// because SetReceiveAllEnabled judges by the new rows.
void ChallengeListScene::OnClickChallengeTabButton(ChallengeTab tab, bool isReload) {
    if (tab == _currentChallengeTab && !isReload) return;
    ChangeChallengeList(tab);
    const std::pair<ChallengeTab, Components::TabButton*> tabs[] = {
        {ChallengeTab::LIMITED, _limitedChallengeButton.Get()},
        {ChallengeTab::DAILY, _dailyChallengeButton.Get()},
        {ChallengeTab::COMMON, _commonChallengeButton.Get()}};
    for (const auto& [which, button] : tabs)
        if (button) button->SetIsSelected(which == tab);
    SetReceiveAllEnabled(tab);
    ShowChallengeRemainingTimeBallon(tab);
    const bool tips = tab == ChallengeTab::DAILY || tab == ChallengeTab::COMMON;
    const int tipsPage =
        tips ? static_cast<int>(TipsPageType::NormalChallenge) : Components::Header::TIPS_NONE;
    // The header may become ready later, so the lambda takes the page number by value and does not
    // touch the scene.
    Bars::WhenHeaderReady([tipsPage](Components::Header& header) { header.SetTitle(TITLE, tipsPage); });
    if (tips) AC::ShowTipsPopup(TipsPageType::NormalChallenge, true, {});
    _currentChallengeTab = tab;
}

void ChallengeListScene::SetReceiveAllEnabled(ChallengeTab tab) {
    (void)tab;
    // Enabled by what the list shows: steps hidden below rank 5 would gather nothing.
    const User* user = LocalData::User.get();
    const bool any = std::any_of(_currentChallengeList.begin(), _currentChallengeList.end(),
                                 [user](const ChallengeListItemData& row) {
                                     return !row.isLabel && row.challenge && Receivable(user, *row.challenge);
                                 });
    // The _receiving test matters when the player changes tabs while a receive-all is running:
    // without it the new tab would turn the button on again.
    if (_receiveAllRewardsButton) _receiveAllRewardsButton->SetEnable(any && !_receiving);
}

void ChallengeListScene::UpdateButtonBadge() {
    const auto mark = [this](Components::TabButton* tab, ChallengeTab which) {
        auto* badge = tab ? tab->Badge() : nullptr;
        if (!badge) return;
        // The badge is set both ways, so calling this again after a receive also removes a mark
        // that is no longer due.
        const bool due = ExistReceivableChallengeRewardBy(which);
        if (due) badge->ShowExclamation();
        badge->GetGameObject()->SetActive(due);
    };
    if (ExistLimitedChallenge()) mark(_limitedChallengeButton.Get(), ChallengeTab::LIMITED);
    mark(_dailyChallengeButton.Get(), ChallengeTab::DAILY);
    mark(_commonChallengeButton.Get(), ChallengeTab::COMMON);
}

void ChallengeListScene::ShowChallengeRemainingTimeBallon(ChallengeTab tab) {
    auto* balloon = _challengeRemainingTimeBalloon.Get();
    if (!balloon) return;
    if (tab != ChallengeTab::DAILY) {
        balloon->GetGameObject()->SetActive(false);
        return;
    }
    // 05:00:00 belongs to the new day: the next reset is a whole day after the last one.
    const Engine::DateTime next = Utils::DateTimeUtil::LastResetDateTime().AddDays(1);
    // If it is 06:00 and the last reset was at 05:00 today, the next is at 05:00 tomorrow and the
    // balloon gets 23 hours.
    balloon->SetData(ChallengeType::DAILY, next - Zelvin::Game::GameDateTime::Now());
    balloon->GetGameObject()->SetActive(true);
}

void ChallengeListScene::OnClickChallengeButton(Logic::Challenge challenge) {
    // A step without a transition yields an empty callable, and the click then does nothing.
    if (auto transition = challenge.CreateTransition()) transition();
}

void ChallengeListScene::OnClickReceiveSingleRewardButton(Logic::Challenge challenge) {
    // Sends a list with just this step; the receive-all path uses the same request with several.
    auto request = NewReceive(challenge.challengeId, {challenge.challengeSettingId});
    if (!request) return;
    Engine::ObjectRef<ChallengeListScene> self(this);
    const int challengeId = challenge.challengeId;
    request->Send(
        [self, challengeId](const API::ChallengeReceiveResponse& response) {
            // Merged before the page is checked: the rewards have been received, so the user's
            // data must follow even if the page has closed.
            Merge(response);
            if (auto* page = self.Get()) page->ReceiveRewardPopup(TaggedRewards(response, challengeId));
        },
        {});
}

// Collects the receivable steps of one challenge from the rows now on show, not from the master
// data. Receivability is asked of the live user, so steps already merged as received drop out, and
// a challenge with no rows gives an empty list.
std::vector<int> ChallengeListScene::ReceivableStepsShown(int challengeId) const {
    const User* user = LocalData::User.get();
    std::vector<int> ids;
    for (const auto& row : _currentChallengeList)
        if (!row.isLabel && row.challenge && row.challenge->challengeId == challengeId &&
            Receivable(user, *row.challenge))
            ids.push_back(row.challenge->challengeSettingId);
    return ids;
}

void ChallengeListScene::OnClickReceiveAllRewardButton() {
    // A second tap during a running chain is ignored; the flag stays set until EndReceiveAll
    // clears it.
    if (_receiving) return;
    _receiving = true;
    if (_receiveAllRewardsButton) _receiveAllRewardsButton->SetEnable(false);
    ReceiveAllFrom(GetChallengeIdListBy(_currentChallengeTab), 0, {});
}

// Receives challenge by challenge, one request at a time, with each reply starting the next from
// index + 1. For ids {31, 32, 2} with nothing receivable in 31, it skips to 32, sends, goes on to
// 2 after the reply, and at index 3 leaves the loop and ends. The rewards travel along in
// collected, so a single popup can show them all.
void ChallengeListScene::ReceiveAllFrom(std::vector<int> ids, std::size_t index,
                                        std::vector<Logic::Reward> collected) {
    for (; index < ids.size(); ++index) {
        auto steps = ReceivableStepsShown(ids[index]);
        if (steps.empty()) continue;
        auto request = NewReceive(ids[index], std::move(steps));
        // Ends the chain normally with what has been gathered so far, as break leads to the
        // EndReceiveAll call below the loop.
        if (!request) break;
        Engine::ObjectRef<ChallengeListScene> self(this);
        const int challengeId = ids[index];
        // Both callbacks need the gathered rewards and only one of them will use them, so the
        // vector is shared rather than moved into either.
        auto gathered = std::make_shared<std::vector<Logic::Reward>>(std::move(collected));
        request->Send(
            [self, ids, index, challengeId, gathered](const API::ChallengeReceiveResponse& response) {
                Merge(response);
                auto* page = self.Get();
                // Without a page there is nobody to show the rewards to, so no further challenge
                // is requested; this reply is already merged.
                if (!page) return;
                auto rewards = TaggedRewards(response, challengeId);
                gathered->insert(gathered->end(), rewards.begin(), rewards.end());
                page->ReceiveAllFrom(ids, index + 1, std::move(*gathered));
            },
            [self, gathered](Zelvin::Networking::API::IAPIRequest&,
                             const Zelvin::Networking::API::APIErrorResponseData&) {
                // The app-wide popup tells the failure; what earlier challenges brought is
                // shown all the same, and the list follows the merged state.
                if (auto* page = self.Get()) page->EndReceiveAll(std::move(*gathered), true);
            });
        // The callbacks carry on from here. Falling through would end the chain while a request is
        // still open.
        return;
    }
    EndReceiveAll(std::move(collected), false);
}

void ChallengeListScene::EndReceiveAll(std::vector<Logic::Reward> collected, bool failed) {
    // Cleared before the refresh below, since SetReceiveAllEnabled keeps the button off while the
    // flag is set.
    _receiving = false;
    // After a failure the list follows the merged state at once; otherwise the popup's OK does.
    if (failed || collected.empty()) {
        UpdateButtonBadge();
        OnClickChallengeTabButton(_currentChallengeTab, true);
    }
    // Nothing came: no popup claims that something did.
    if (!collected.empty()) ReceiveRewardPopup(std::move(collected));
}

// Shows the rewards and refreshes the page when the popup reports back. Until then the list behind
// it keeps the old rows, unless a tab change or a failed chain has rebuilt them.
void ChallengeListScene::ReceiveRewardPopup(std::vector<Logic::Reward> rewards) {
    Engine::ObjectRef<ChallengeListScene> self(this);
    AC::ShowReceiveAssetPopup(
        std::move(rewards), REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(
            Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT),
        [self] {
            auto* page = self.Get();
            if (!page) return;
            page->UpdateButtonBadge();
            // Passes true because the tab is unchanged and the call would otherwise return without
            // rebuilding.
            page->OnClickChallengeTabButton(page->_currentChallengeTab, true);
        });
}

int ChallengeListScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_currentChallengeList.size());
}

// Must choose by the same isLabel flag as GetCellView, or a row's height would not fit its cell.
// An index outside the list gets the step height.
float ChallengeListScene::GetCellViewSize(Platform::Scroller::Scroller&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_currentChallengeList.size()))
        return _challengeListItemHeight;
    return _currentChallengeList[dataIndex].isLabel ? _challengeListLabelItemHeight
                                                    : _challengeListItemHeight;
}

Platform::Scroller::CellView* ChallengeListScene::GetCellView(Platform::Scroller::Scroller& scroller,
                                                              int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_currentChallengeList.size())) return nullptr;
    const auto& row = _currentChallengeList[dataIndex];
    if (row.isLabel) {
        // The cast gives null when the scroller returns no cell or one of another type, and null
        // is passed on.
        auto* cell = dynamic_cast<ChallengeListLabelItem*>(
            scroller.GetCellView(_challengeListLabelItemTemplate.Get()));
        if (!cell) return nullptr;
        cell->SetData(row.labelEventId);
        cell->GetGameObject()->SetActive(true);
        return cell;
    }
    auto* cell = dynamic_cast<ChallengeListItem*>(scroller.GetCellView(_challengeListItemTemplate.Get()));
    // A cell that cannot be filled is returned as it is, without data or listeners.
    if (!cell || !row.challenge || !LocalData::User) return cell;
    cell->SetData(*row.challenge, *LocalData::User);
    Engine::ObjectRef<ChallengeListScene> self(this);
    // Runs each time the cell is filled, but the cell accepts the listener just once. That is why
    // the lambda takes the step as an argument: capturing this row would tie a reused cell to its
    // first step.
    cell->AddChallengeButtonOnClickEventOnce([self](Logic::Challenge challenge) {
        if (auto* page = self.Get()) page->OnClickChallengeButton(std::move(challenge));
    });
    cell->AddReceiveButtonOnClickEventOnce([self](Logic::Challenge challenge) {
        if (auto* page = self.Get()) page->OnClickReceiveSingleRewardButton(std::move(challenge));
    });
    cell->GetGameObject()->SetActive(true);
    return cell;
}

}  // namespace Page::Challenge
