/*
 * Fills the story event's top page from the event master, the player's data and an optional
 * ranking row, then leads from its buttons to other scenes. Initialize is the entry: it stores the
 * event, the status and the challenge flag, writes the texts, clones the reward icons and binds
 * the buttons, whose handlers later read that stored state. Texts and objects are reached through
 * references that may be empty, so a missing part is skipped. Without a story event the event id
 * is 0, which the challenge and rehearsal lookups test for explicitly.
 */
#include "pages/event/EventStoryTopPage.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/Raid.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "scene/params/ChallengeListParam.h"
#include "scene/params/EventRewardParam.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/RehearsalParam.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Event {
namespace {

using Zelvin::Game::MasterDataAccessor;
using PageType = Zelvin::Game::EnumList::EventRewardPageType;
constexpr const char* STORY_PASS = "StoryPass";
constexpr const char* NO_TIME = "--:--:--";

// Groups thousands: 12345 becomes "12,345pt" and 0 stays "0pt".
std::string Points(int points) {
    return Engine::Format("{0:#,0}pt", points);
}

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void OpenReward(PageType type) {
    auto param = std::make_shared<SceneChangeParam::EventRewardParam>();
    param->pageType = type;
    AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::REWARD, param);
}

}  // namespace

DTO::DTOEventPointReward EventStoryTopPage::NextReward(int points, bool pickup) {
    // Rows are tried in the master's order and nothing sorts them here, so the nearest reward is
    // found only if points ascend. With rows at 100 and 200, a player at exactly 100 gets the 200
    // row.
    for (const auto& row : AppliEventManager::Instance()->EventRewardMaster())
        if (row.point > points && (!pickup || row.isPickup == 1)) return row;
    return {};
}

int EventStoryTopPage::TicketCount(int eventId) {
    // Two steps: the master gives the event's pass id, then the player's items are searched for
    // it; an id of 0 stands for no pass found.
    int passId = 0;
    for (const auto& item : MasterDataAccessor::eventItem->All())
        if (item.eventId == eventId && item.type == STORY_PASS) {
            passId = item.id;
            break;
        }
    if (passId == 0 || !LocalData::User) return 0;
    // An ordinary item may share the id: the event's item carries the event.
    for (const auto& item : LocalData::User->Item)
        if (item && item->masterId == passId && item->eventId == eventId) return item->number;
    return 0;
}

void EventStoryTopPage::Initialize(std::function<void()> callback, const API::Event::EventPoint* eventPoint) {
    const auto event = AppliEventManager::StoryEvent();
    eventMaster = event.value_or(DTO::DTOEventMaster{});
    const int eventId = eventMaster.id;
    const auto& user = LocalData::User;
    // Without the event's status row the player has no points yet.
    _eventStatus = {};
    // Only the first status row is read, and it is copied, so later changes to the player's data
    // do not reach the page until Initialize runs again.
    if (user && user->Event && !user->Event->Status.empty() && user->Event->Status.front())
        _eventStatus = *user->Event->Status.front();
    const bool ended = AppliEventManager::IsEventEnd(eventId);

    if (ended) {
        SetText(_eventdateText, "イベント参加期間は終了しました");
    } else if (const auto end = Engine::DateTime::TryParse(eventMaster.endAt)) {
        // An end date that fails to parse leaves the text as the layout built it.
        SetText(_eventdateText, Engine::Format("期間：{0:yyyy年MM月dd日 HH:mm} まで", *end));
    }
    const int points = _eventStatus.point;
    SetText(_eventPt, Points(points));

    const auto next = NextReward(points, false);
    PlaceReward(_nextRewardIcon.Get(), next);
    // Once no reward is left the row is all zero, and 0 minus 5000 points would read negative; the
    // clamp shows "0pt".
    SetText(_nextRewardPt, Points(std::max(0, next.point - points)));
    const auto pickup = NextReward(points, true);
    PlaceReward(_pickupRewardIcon.Get(), pickup);
    SetText(_pickupRewardPt, Points(std::max(0, pickup.point - points)));

    auto* manager = AppliEventManager::Instance();
    // The rank is withheld only between the event's end and its confirmation; at other times it is
    // shown, or "-" without a row.
    if (!ended || manager->IsRankConfirm()) {
        SetText(_rankingPt, eventPoint ? Engine::Format("{0}位", eventPoint->rank) : std::string("-"));
    } else {
        SetText(_rankingPt, "ランキング集計中");
    }
    SetText(_ticketNumber, std::to_string(TicketCount(eventId)));

    // An id of 0 must not match: challenges that carry event id 0 would light the badge when there
    // is no event. The result is kept for OnClickChallenge, which passes it on as the tab choice.
    _isReceivableChallange = false;
    if (user)
        for (const auto& challenge : MasterDataAccessor::challenge->All())
            if (challenge.eventId == eventId && eventId != 0 &&
                user->ExistReceivableChallengeReward(challenge.id)) {
                _isReceivableChallange = true;
                break;
            }
    if (auto* badge = _challengeBadge.Get()) badge->SetActive(_isReceivableChallange);

    PageKit::Bind(_howToButton.Get(), *this, &EventStoryTopPage::OnClickHowTo);
    PageKit::Bind(_challengeButton.Get(), *this, &EventStoryTopPage::OnClickChallenge);
    PageKit::Bind(_rewardPageButton.Get(), *this, &EventStoryTopPage::OnClickRewardPage);
    PageKit::Bind(_rankingPageButton.Get(), *this, &EventStoryTopPage::OnClickRankingPage);
    PageKit::Bind(_storyButton.Get(), *this, &EventStoryTopPage::OnClickStory);
    PageKit::Bind(_questButton.Get(), *this, &EventStoryTopPage::OnClickQuest);
    PageKit::Bind(_reheasalButton.Get(), *this, &EventStoryTopPage::OnClickRehearsal);
    if (ended)
        if (auto* quest = _questButton.Get()) quest->SetEnable(false);

    // Hidden first, because SetRehaersalButton returns without touching the group when no raid
    // runs.
    if (auto* group = _reheasal.Get()) group->SetActive(false);
    SetRehaersalButton(GetEventRehaersal());
    // Last, so the caller finds the page already filled.
    if (callback) callback();
}

// Clones the hidden template icon, so the clone has to be switched on by hand. Nothing is placed
// when the area or the template is missing.
void EventStoryTopPage::PlaceReward(Engine::GameObject* under, const DTO::DTOEventPointReward& reward) {
    auto* source = _icon.Get();
    if (!under || !source) return;
    auto* made = Engine::Instantiate(source->GetGameObject(), under->GetTransform());
    auto* icon = made ? made->GetComponent<Icon>() : nullptr;
    if (!icon) return;
    made->SetActive(true);
    // As large as the place the layout keeps for it.
    if (auto* area = under->GetTransform()->AsRect()) icon->SetScale(area->SizeDelta().x / Icon::SIZE);
    icon->Create(reward.assetId1, reward.referenceId1, reward.assetNumber1, 0, 0);
    icon->SetShowDetailPopupByLongTap(true);
}

std::shared_ptr<Logic::Raid> EventStoryTopPage::GetEventRehaersal() const {
    if (eventMaster.id == 0 || !LocalData::User) return nullptr;
    // The player model answers an all-zero raid when none runs.
    auto raid = LocalData::User->GetActiveEventRehearsal(eventMaster.id);
    // Folds the zero raid into null, so callers need one test.
    return raid && raid->id != 0 ? raid : nullptr;
}

void EventStoryTopPage::SetRehaersalButton(const std::shared_ptr<Logic::Raid>& raid) {
    auto* group = _reheasal.Get();
    if (!raid || !group) return;
    const auto remaining = raid->GetRemainingTime();
    auto* text = _remainingTimeText.Get();
    auto* countDown = text ? text->GetComponent<Components::CountDownTimeText>() : nullptr;
    if (remaining.TotalSeconds() > 0 && countDown) {
        // The countdown may outlive the group, so the callback holds a reference and checks it
        // instead of keeping the raw pointer.
        Engine::ObjectRef<Engine::GameObject> hide(group);
        countDown->SetTime(static_cast<long long>(remaining.TotalSeconds()), [hide] {
            if (auto* go = hide.Get()) go->SetActive(false);
        });
    } else if (text) {
        // Reached when the time is up or the text has no countdown component; the group is still
        // shown, with the placeholder time.
        if (countDown) countDown->SetNotCountDownText(NO_TIME);
        text->SetText(NO_TIME);
    }
    group->SetActive(true);
}

void EventStoryTopPage::OnClickHowTo() {
    AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::Event, false, nullptr);
}

void EventStoryTopPage::OnClickChallenge() {
    auto param = std::make_shared<SceneChangeParam::ChallengeListParam>();
    param->showReceivableChallengeTab = _isReceivableChallange;
    PageKit::Go("challenge/list", param);
}

void EventStoryTopPage::OnClickRewardPage() {
    OpenReward(PageType::POINT_REWARD);
}

void EventStoryTopPage::OnClickRankingPage() {
    OpenReward(PageType::RANKING_REWARD);
}

void EventStoryTopPage::OnClickStory() {
    auto param = std::make_shared<SceneChangeParam::EventStoryParam>();
    param->eventId = eventMaster.id;
    PageKit::Go("event/story/storymap", param);
}

void EventStoryTopPage::OnClickQuest() {
    auto param = std::make_shared<SceneChangeParam::QuestParam>();
    param->questType = Zelvin::Game::EnumList::QuestType::EVENT;
    param->chapterId = 1;
    param->useParamInterruptedInfo = true;
    param->isBackToEventTop = true;
    param->eventId = eventMaster.id;
    PageKit::Go("quest/chapter_and_stage_list", param);
}

void EventStoryTopPage::OnClickRehearsal() {
    auto param = std::make_shared<SceneChangeParam::RehearsalParam>();
    param->eventId = eventMaster.id;
    // Looked up again at the click, since the raid may have changed since Initialize; without one
    // stageId keeps its default.
    if (auto raid = GetEventRehaersal()) param->stageId = raid->masterId;
    AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::REHEARSAL, param);
}

}  // namespace Page::Event
