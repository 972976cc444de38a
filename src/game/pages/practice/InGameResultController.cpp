/*
 * Runs the result page from sound loading to the change of scene. Create leads through OnPreloaded
 * and Initialize to StartSteps, which queues the page's step objects. When the queue ends,
 * EndResult, ShowReleaseContent, ShowEventPoint and ShowEventPointReward follow in that order,
 * each going straight on when it has nothing to show, until _EndResult reveals the buttons. The
 * popups compare the saved player with the play's copy, so the merge waits until End or Retry.
 * After Leave the _left flag stops late callbacks.
 */
#include "pages/practice/InGameResultController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameState.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/GameParam.h"
#include "scene/params/QuestParam.h"
#include "startup/LoginRouting.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using RewardReason = Zelvin::Game::EnumList::RewardReason;

// One page object's step as a job of the queue; a step gone meanwhile goes straight on.
class StepJob final : public Common::Queue::IQueueObject {
public:
    explicit StepJob(Engine::GameObject* step) : _step(step) {}
    void Excute(Callback callback) override {
        auto* go = _step.Get();
        // Looked up when the job's turn comes, not when it is queued. Without a component to run,
        // the queue's callback is called here, or the steps behind it would never start.
        auto* job = go ? go->GetComponent<Common::Queue::IQueueObject>() : nullptr;
        if (!job) {
            if (callback) callback();
            return;
        }
        job->Excute(std::move(callback));
    }

private:
    Engine::ObjectRef<Engine::GameObject> _step;
};

std::vector<Logic::Reward> RewardsOf(RewardReason reason) {
    std::vector<Logic::Reward> out;
    for (const auto& reward : InGameState::instance().reward)
        if (reward.reasonId == static_cast<int>(reason)) out.push_back(reward);
    return out;
}

bool IsEventQuest(QuestType type) {
    return type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT;
}

// Wraps a page method as a callback that holds only an ObjectRef, so a popup or loader that
// answers after the page is gone does nothing.
template <class Page>
InGameResultController::Callback Later(Page* page, void (Page::*step)()) {
    return [self = Engine::ObjectRef<Page>(page), step] {
        if (auto* live = self.Get()) (live->*step)();
    };
}

}  // namespace

void InGameResultController::Create() {
    // Stays false until OnPreloaded; until then the back key is ignored.
    setIsLoadingFinish(false);
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        OnPreloaded();
        return;
    }
    // A sheet that fails to load must not leave the page unloaded: the result goes on without
    // sound (a failure may be reported beside the finish, or alone).
    auto preloaded = Later(this, &InGameResultController::OnPreloaded);
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{}, preloaded, [preloaded](const std::string&) { preloaded(); },
        std::vector<std::string>{CUE_SHEET});
}

void InGameResultController::OnPreloaded() {
    // The sound loader may report both a failure and a finish; only the first report initializes
    // the page.
    if (_preloaded) return;
    _preloaded = true;
    setIsLoadingFinish(true);
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->onNativeBackButton = Later(this, &InGameResultController::OnNativeBackButton);
    Initialize({});
}

void InGameResultController::Initialize(Callback callback) {
    auto& state = InGameState::instance();
    auto& stage = state.Stage();
    const auto& master = stage.Master();
    if (auto* background = _background.Get()) {
        // Hidden until its sprite is loaded, and left hidden if the load fails.
        background->GetGameObject()->SetActive(false);
        const Engine::ObjectRef<Engine::Image> image(background);
        FacadeBundles::Load(
            AC::GetQuestBackgroundPath(master.placeTheme),
            [image](const FacadeBundles::Data& data) {
                auto* live = image.Get();
                auto loader = data.assetBundleLoader();
                auto sprite = loader ? loader->LoadAsset<Engine::Sprite>() : nullptr;
                if (!live || !sprite) return;
                live->SetSprite(sprite);
                live->GetGameObject()->SetActive(true);
            },
            [](const std::string&) {});
    }
    if (auto* text = _ap.Get()) text->SetText(std::to_string(master.cost));
    PageKit::Bind(_endButton.Get(), *this, &InGameResultController::End);
    PageKit::Bind(_retryButton.Get(), *this, &InGameResultController::Retry);
    // Both buttons stay hidden until _EndResult, after the steps and popups.
    for (auto* button : {_endButton.Get(), _retryButton.Get()})
        if (button) button->GetGameObject()->SetActive(false);
    // The play's own time scale and the tweens' scale both go back to 1, so the result animates at
    // normal speed whatever speed the play ended with.
    state.timescale = 1.0f;
    state.UpdatedTimeScale.Invoke();
    Platform::Tween::Tweens::SetTimeScale(1.0f);

    // The picture only dresses the player step: the steps start once it is there, or without it.
    const Engine::ObjectRef<InGameResultController> self(this);
    auto start = [self, callback] {
        if (auto* page = self.Get()) page->StartSteps(callback);
    };
    FacadeBundles::Load(
        AC::GetMemberStoryImageFilePath(state.ConciergeCharaTexture()),
        [start](const FacadeBundles::Data&) { start(); }, [start](const std::string&) { start(); });
}

void InGameResultController::StartSteps(Callback callback) {
    // A second start, or one that arrives after the page was left, must not build another queue.
    if (_left || _scheduler) return;
    _scheduler = std::make_shared<Common::Queue::QueueScheduler>();
    for (auto& ref : _queueObjectList) {
        auto* step = ref.Get();
        if (!step) continue;
        // Each step is switched off here and shown when its turn comes; the steps activate their
        // own object in Excute.
        step->SetActive(false);
        _scheduler->AddQueue(std::make_shared<StepJob>(step));
    }
    _scheduler->Run(Later(this, &InGameResultController::EndResult));
    // Tells the caller that the steps were started; their end is reported to EndResult instead.
    if (callback) callback();
}

void InGameResultController::EndResult() {
    // Checked before InGameState is touched, because Leave has disposed of it. The later popup
    // methods begin with the same check.
    if (_left) return;
    auto rewards = RewardsOf(RewardReason::PRACTICE_MISSION);
    if (rewards.empty()) return ShowReleaseContent();
    AC::ShowReceiveAssetPopup(
        std::move(rewards), MISSION_REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX), {}, {},
        Later(this, &InGameResultController::ShowReleaseContent), {}, false);
}

void InGameResultController::ShowReleaseContent() {
    if (_left) return;
    const auto& after = InGameState::instance().user;
    // True only when this play crossed the level: the saved player still below it, the play's copy
    // at or above it. After a merge both would be the same player and the popup would never show.
    const bool released = LocalData::User && after && LocalData::User->Level() < User::LIMITATION_LEVEL &&
                          after->Level() >= User::LIMITATION_LEVEL;
    if (!released) return ShowEventPoint();
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::S;
    layout.allowAutoClose = true;
    layout.ok = PageKit::Ok(Later(this, &InGameResultController::ShowEventPoint));
    PageKit::OpenText(RELEASE_TITLE, RELEASE_TEXT, std::move(layout));
}

void InGameResultController::ShowEventPoint() {
    if (_left) return;
    auto& state = InGameState::instance();
    auto& stage = state.Stage();
    // Quests outside events, or a page without the popup template, go on to the reward check.
    if (!IsEventQuest(stage.questType) || !_eventPointPopupTemplate) return ShowEventPointReward();
    const int total = state.TotalEventPoint();
    const int base = stage.Master().rewardEventPoint;
    // A reply without the event's status leaves nothing held to show.
    int held = 0;
    if (state.user && state.user->Event && !state.user->Event->Status.empty() &&
        state.user->Event->Status.front())
        held = state.user->Event->Status.front()->point;
    auto* made = Engine::Instantiate(_eventPointPopupTemplate->GetGameObject(), GetTransform());
    auto* popup = made ? made->GetComponent<ReceiveEventPointPopup>() : nullptr;
    if (!popup) return ShowEventPointReward();
    // Passes the base points, the extra points and the points held before the play. With base 100,
    // total 130 and 500 now held, that is 100, 30 and 370. Without a status held is 0, and the
    // maximum keeps 0 - 130 from showing as a negative number.
    popup->SetData(base, total - base, std::max(0, held - total),
                   Later(this, &InGameResultController::ShowEventPointReward), stage.questType);
    popup->Open();
}

void InGameResultController::ShowEventPointReward() {
    if (_left) return;
    auto rewards = RewardsOf(RewardReason::EVENT_POINT);
    // Point rewards are shown for event quests only.
    if (rewards.empty() || !IsEventQuest(InGameState::instance().GetQuestType())) return _EndResult();
    AC::ShowReceiveAssetPopup(
        std::move(rewards), EVENT_REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX), {}, {},
        Later(this, &InGameResultController::_EndResult), {}, false);
}

void InGameResultController::_EndResult() {
    if (_left) return;
    auto& state = InGameState::instance();
    bool retry = !(LocalData::User && LocalData::User->IsTutorial());
    // For an event quest the end of the event alone decides, replacing the tutorial check above:
    // Retry is offered while the event still runs.
    if (IsEventQuest(state.GetQuestType())) retry = !AppliEventManager::IsEventEnd(state.EventId());
    if (auto* button = _endButton.Get()) button->GetGameObject()->SetActive(true);
    if (auto* button = _retryButton.Get()) button->GetGameObject()->SetActive(retry);
}

void InGameResultController::MergeOnce() {
    // Retry can merge and then stay on the page for lack of action points. A later End or second
    // Retry must not merge the same play again.
    if (!_first) return;
    _first = false;
    auto& state = InGameState::instance();
    state.UpdateUserValue();
    // The last reply ends the game with an empty progress list, which a merge leaves alone: the
    // finished stage would still show as one to resume.
    const auto& stage = state.Stage();
    if (LocalData::User &&
        LocalData::User->ForgetInterruptedStage(stage.stageId, stage.questType, stage.eventId))
        (void)LocalData::Save();  // a failed save is logged by LocalData
}

// The flag is set first, so callbacks still on their way return early. InGameState is disposed of
// last; callers must have read all they need from the state and its stage by then.
void InGameResultController::Leave() {
    _left = true;
    _scheduler.reset();
    Platform::Tween::Tweens::SetTimeScale(1.0f);
    InGameState::Dispose();
}

void InGameResultController::End() {
    // Merged before leaving, as Leave disposes of the play's copy of the player.
    MergeOnce();
    auto& state = InGameState::instance();
    auto& stage = state.Stage();
    if (LocalData::User && LocalData::User->IsTutorial()) {
        // During the tutorial the login routing picks the next scene instead of the stage list.
        if (auto& route = LoginRouting::ChangeTutorialScene()) route();
    } else if (auto* navigator = AppliSceneManager::Instance()) {
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->questType = stage.questType;
        param->chapterId = stage.Master().chapterId;
        param->useParamInterruptedInfo = true;
        param->eventId = stage.eventId;
        // A plain change: the play is not kept behind the list, so going back cannot start it
        // again without the stage detail's checks.
        navigator->ChangePrefabScene(STAGE_LIST_PAGE, param);
    }
    Leave();
}

void InGameResultController::Retry() {
    // Merged before the action points are checked, so the check sees the player after the play.
    MergeOnce();
    auto& state = InGameState::instance();
    auto& stage = state.Stage();
    const int cost = stage.Master().cost;
    // With a cost of 10 and 8 points left the recovery popup opens and the page stays, so both
    // buttons can still be used.
    if (!LocalData::User || LocalData::User->ActionPoint() < cost) {
        AC::ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem::AP);
        return;
    }
    if (auto* navigator = AppliSceneManager::Instance()) {
        // The same chapter, stage, deck and event are handed to the new play; they are copied out
        // before Leave ends the state.
        auto param = std::make_shared<SceneChangeParam::GameParam>();
        param->chapterId = stage.Master().chapterId;
        param->stageId = stage.stageId;
        param->deckNo = state.DeckNo();
        param->questType = stage.questType;
        param->eventId = stage.eventId;
        navigator->ChangePrefabScene(GAME_PAGE, param);
    }
    Leave();
}

void InGameResultController::OnNativeBackButton() {
    if (!isLoadingFinish() || _left) return;
    // An open popup gets the back key first, then a popup tab; only when neither takes it does the
    // page end as with the End button.
    if (Popup::OnNativeBackButton()) return;
    if (PopupTab::OnNativeBackButton()) return;
    End();
}
