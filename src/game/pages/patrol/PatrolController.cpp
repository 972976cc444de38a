/*
 * Runs the patrol page in two phases. During a patrol, Update counts down to finishTime and loops
 * the before-story; at zero it sends a time request, and a patrol that is over is fetched again
 * and gets its banner. The banner's button starts the after-story, which leads to the comic photo,
 * the rewards and then the report popup or a page change. Scenes are action trees that
 * CreateSequence builds from patrolStoryList, so GetPatrolCsv has to run before it. Callbacks hold
 * references that turn null, since the page can be gone when they answer.
 */
#include "pages/patrol/PatrolController.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "Animation/Animator.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Time/Time.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "framework/bt/BTActionParallel.h"
#include "framework/bt/BTActionSequence.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TreasureComicMasterAccessor.h"
#include "masterdata/accessors/TreasureStoryAfterMasterAccessor.h"
#include "masterdata/accessors/TreasureStoryBeforeMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/TimeGetRequest.h"
#include "pages/patrol/PatrolAnimationController.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolCompletePopup.h"
#include "pages/patrol/PatrolEventAction.h"
#include "pages/patrol/PatrolMessageController.h"
#include "pages/patrol/PatrolStartImageController.h"
#include "pages/patrol/ReportCompletePopup.h"
#include "scene/AppliSceneManager.h"
#include "scene/TransitionMasks.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Patrol {
namespace {

namespace Tween = Platform::Tween;
using Zelvin::Game::MasterDataAccessor;
constexpr int PATROL_TYPE = 1;
constexpr const char* CARD_MASK = "components/mask/CardSceneMask";
constexpr const char* STORY_TITLE = "トーク";

// Null without a user or treasure data; the callers then fall back to comic 0 or rarity 0.
std::shared_ptr<Logic::PatrolStage> CurrentStage() {
    return LocalData::User && LocalData::User->Treasure ? LocalData::User->Treasure->CurrentStage() : nullptr;
}

bool ReportComplete() {
    return LocalData::User && LocalData::User->Treasure && LocalData::User->Treasure->IsReportComplete();
}

}  // namespace

PatrolController::PatrolController() = default;
PatrolController::~PatrolController() = default;

void PatrolController::Awake() {
    // The page's own patrol, also while an older page is still being torn down.
    TakeOver();
    animationController = GetGameObject()->GetComponent<PatrolAnimationController>();
}

void PatrolController::OnDestroy() {
    ReleaseIfHeld();
}

std::string PatrolController::RemainText(Engine::TimeSpan rest) {
    // Cut to whole seconds and held at 0 once the time is up. 3725 seconds give 01, 02 and 05.
    // Hours do not roll over into days: 90000 seconds show 25 hours.
    const std::int64_t total = rest.Ticks() > 0 ? rest.Ticks() / Engine::TimeSpan::TicksPerSecond : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(total / 3600));
    char rest2[16];
    std::snprintf(rest2, sizeof rest2, "%02d", static_cast<int>(total / 60 % 60));
    char rest3[16];
    std::snprintf(rest3, sizeof rest3, "%02d", static_cast<int>(total % 60));
    return std::string("残り") + text + "時間" + rest2 + "分" + rest3 + "秒";
}

PatrolState PatrolController::StateOf(const API::PatrolResponse& response) {
    // DONE needs both a receivedAt and rewards in this response, and it wins over DOING. A stage
    // with neither time stays NONE.
    PatrolState state = PatrolState::NONE;
    const auto* treasure = response.User ? response.User->Treasure.get() : nullptr;
    const auto stage = treasure ? treasure->CurrentStage() : nullptr;
    if (!stage) return state;
    if (stage->finishedAt && !stage->finishedAt->empty()) state = PatrolState::DOING;
    if (stage->receivedAt && !stage->receivedAt->empty() && response.Reward && !response.Reward->empty())
        state = PatrolState::DONE;
    return state;
}

void PatrolController::Init(PatrolState state, bool isStart) {
    patrolState = state;
    const auto stage = CurrentStage();
    // Loads the rows that CreateSequence builds from further down.
    GetPatrolCsv(stage ? stage->treasureComicId : 0);
    if (PatrolObject) PatrolObject->SetActive(true);
    if (titleArea) titleArea->SetActive(state == PatrolState::DOING);
    if (state == PatrolState::DOING) {
        const auto parsed =
            stage && stage->finishedAt ? Engine::DateTime::TryParse(*stage->finishedAt) : std::nullopt;
        // An absent or unreadable time counts as finished now, so SetRemainTime finds nothing left
        // and turns to the time check.
        finishTime = parsed.value_or(Zelvin::Game::GameDateTime::Now());
        SetRemainTime();
        if (titleArea)
            if (auto* animator = titleArea->GetComponentInChildren<Engine::Animator>())
                animator->SetSpeed(TITLE_SPEED);
    }
    // Keys count from 1 like the character columns of the story rows. The slots have to exist
    // before CreateSequence, which looks them up for its actions.
    for (int key = 1; key <= SLOT_COUNT; ++key) {
        if (!_charaBase || !_charaTransform) break;
        auto* slot = Engine::Instantiate(_charaBase.Get(), _charaTransform.Get(), false);
        if (!slot) continue;
        slot->SetName("Chara" + std::to_string(key));
        characterList[key] = slot->GetComponent<PatrolCharaController>();
    }
    CreateSequence(isStart);
    // Does nothing unless the page opened on a finished patrol. It ticks the sequence, which
    // therefore has to be built first.
    PatrolDone();
    if (auto* navigator = AppliSceneManager::Instance()) {
        Engine::ObjectRef<PatrolController> self(this);
        // PatrolComicGetPopup assigns this same handler when it opens, and the back key then
        // belongs to that popup.
        navigator->onNativeBackButton = [self] {
            if (auto* live = self.Get()) live->OnNativeBackButton();
        };
    }
}

// Fetches the patrol, stores it in LocalData and only then calls `action`, so readers such as
// CurrentStage already see the new data. Without a successful answer `action` does not run.
void PatrolController::GetPatrolData(OnView action) {
    auto created = AppliAPIManager::CreateRequest<API::PatrolViewRequest>();
    if (!created.Ok()) return;
    created.Value()->SetData({PATROL_TYPE, 0, 0});
    created.Value()->Send(
        [action = std::move(action)](const API::PatrolResponse& response) {
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            LocalData::User->UpdateValue(response.User);
            if (response.Reward) {
                auto& rewards = LocalData::User->Treasure->PatrolReward;
                // Starts from an empty list, so the rewards of an earlier answer do not pile up.
                rewards.emplace();
                for (const auto& reward : *response.Reward)
                    rewards->push_back(std::make_shared<Logic::Reward>(reward));
            }
            (void)LocalData::Save();
            if (action) action(response);
        },
        {});
}

void PatrolController::SetRemainTime() {
    ts = finishTime - Zelvin::Game::GameDateTime::Now();
    if (ramainTime) ramainTime->SetText(RemainText(ts));
    // isTimeCheck stays set while a check is under way and after the patrol was found to be over,
    // which keeps the countdown from asking once per frame.
    if (ts.TotalSeconds() > 0.0 || isTimeCheck) return;
    // After a failed check the countdown asks again, but not in every frame.
    if (_timeCheckFailedAt >= 0.0 &&
        static_cast<double>(Engine::Time::UnscaledTime()) - _timeCheckFailedAt < TIME_CHECK_RETRY)
        return;
    SendTimeCheck();
}

void PatrolController::SendTimeCheck() {
    auto created = AppliAPIManager::CreateRequest<API::TimeGetRequest>();
    if (!created.Ok()) return;
    isTimeCheck = true;
    Engine::ObjectRef<PatrolController> self(this);
    created.Value()->Send(
        [self](const auto&) {
            auto* patrol = self.Get();
            if (!patrol) return;
            // -1 stands for no failed check; SetRemainTime waits only for values from 0 up.
            patrol->_timeCheckFailedAt = -1.0;
            // The rest is measured again once the answer is in. If time is left, the flag is
            // cleared and the countdown goes on.
            patrol->ts = patrol->finishTime - Zelvin::Game::GameDateTime::Now();
            if (patrol->ts.TotalSeconds() > 0.0) {
                patrol->isTimeCheck = false;
                return;
            }
            // Set before the fetch: Update stops counting at once, and PatrolDone later insists on
            // this state.
            patrol->patrolState = PatrolState::DONE;
            patrol->GetPatrolData([self](const API::PatrolResponse&) {
                if (auto* live = self.Get()) live->PatrolDone();
            });
        },
        [self](auto&, const auto&) {
            // The countdown asks again later instead of standing at zero for good.
            if (auto* patrol = self.Get()) {
                patrol->isTimeCheck = false;
                patrol->_timeCheckFailedAt = static_cast<double>(Engine::Time::UnscaledTime());
            }
        });
}

bool PatrolController::CanCompleteRightNow() const {
    // Turns false as soon as the countdown reaches zero, even while the time check has not yet set
    // DONE.
    return patrolState == PatrolState::DOING &&
           (finishTime - Zelvin::Game::GameDateTime::Now()).TotalSeconds() > 0.0;
}

void PatrolController::PatrolDone() {
    // Init calls this in every state; only a finished patrol gets past here.
    if (patrolState != PatrolState::DONE) return;
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PlaySound(soundQue, "mimawari_end");
    // Update does not tick the before-story in the DONE state, so one step is played by hand to
    // put a scene behind the banner.
    Tick();
    if (_menuPanel) _menuPanel->SetActive(false);
    // The countdown is over: it would only stand at the time the patrol was finished.
    if (titleArea) titleArea->SetActive(false);
    Engine::ObjectRef<PatrolController> self(this);
    Tween::Tweens::DelayedCall(
        BANNER_DELAY,
        [self] {
            auto* patrol = self.Get();
            // The page can be gone when the delay ends, and a banner that already stands must not
            // get a second one on top.
            if (!patrol || !patrol->_completedPanel || patrol->completedPanel) return;
            auto* parent = patrol->GetGameObject()->GetTransform();
            auto* banner = Engine::Instantiate(patrol->_completedPanel.Get(), parent, false);
            if (!banner) return;
            banner->SetActive(true);
            patrol->completedPanel = banner;
            const auto stage = CurrentStage();
            if (auto* popup = banner->GetComponent<PatrolCompletePopup>())
                popup->Create(stage ? stage->rarityId : 0, patrol->animationController.Get());
            if (auto* button = banner->GetComponentInChildren<ButtonBase>())
                PageKit::Bind(button, *patrol, &PatrolController::StoryStartTab);
        },
        true);
}

void PatrolController::StoryStartTab() {
    // The first automatic step of the after-story thus comes a full RETURN_INTERVAL from now.
    timeElapsed = 0.0f;
    // Has to precede the two calls below: GetPatrolCsv picks the after-story by it, and
    // CreateSequence hands it to the start image.
    isComplete = true;
    if (auto* banner = completedPanel.Get()) Engine::Object::Destroy(banner);
    completedPanel = nullptr;
    if (titleArea) titleArea->SetActive(false);
    const auto stage = CurrentStage();
    GetPatrolCsv(stage ? stage->treasureComicId : 0);
    CreateSequence(true);
    // The empty action means that nothing waits for the mask to end; the story runs on its own
    // timer.
    PrepareStoryAnimation({});
    isStoryAuto = true;
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle(STORY_TITLE, Components::Header::TIPS_NONE);
        header.ChangeType(Components::HeaderType::OnlyTitle);
    });
    if (_storyMask) _storyMask->SetActive(true);
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    interval = RETURN_INTERVAL;
}

void PatrolController::ShowPhotoGetPopup() {
    const auto comic =
        LocalData::User && LocalData::User->Treasure ? LocalData::User->Treasure->ComicReward() : nullptr;
    Engine::ObjectRef<PatrolController> self(this);
    // The common way onward: no comic, a failed load, a template without the popup and a pressed
    // OK all lead to the rewards.
    auto reward = [self] {
        if (auto* patrol = self.Get()) patrol->ShowRewardPopup();
    };
    // A patrol that brought no comic, or a photo that does not come, goes on to the items.
    if (!comic || !animationController) {
        reward();
        return;
    }
    const int comicId = comic->referenceId;
    animationController->PatrolPhotoGetAnimation(
        [self, comicId, reward](std::shared_ptr<Engine::TemplateAsset> asset) {
            auto* patrol = self.Get();
            if (!patrol) return;
            if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
                sound->PlaySound(patrol->soundQue, "mimawari_photo");
            auto* made = Engine::Instantiate(*asset, patrol->GetGameObject()->GetTransform());
            auto* popup = made ? made->GetComponentInChildren<PatrolComicGetPopup>() : nullptr;
            if (!popup) {
                reward();
                return;
            }
            popup->Create(comicId, reward);
        },
        reward);
}

void PatrolController::ShowRewardPopup() {
    // The shared rewards are copied into plain ones for the popup; without treasure data it gets
    // an empty list.
    std::vector<Logic::Reward> items;
    if (LocalData::User && LocalData::User->Treasure)
        for (const auto& reward : LocalData::User->Treasure->ItemReward())
            items.push_back(*reward);
    Engine::ObjectRef<PatrolController> self(this);
    AC::ShowReceiveAssetPopup(
        items, "アイテム獲得", "報酬を受け取りました",
        static_cast<int>(
            Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT),
        {}, {}, [self] {
            // Asked inside the callback, not when the popup is requested, so the user data of that
            // moment decides between the report popup and loading the patrol page again.
            if (ReportComplete()) {
                if (auto* patrol = self.Get()) patrol->ShowCompleteReportPopup();
                return;
            }
            if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(PATROL_PAGE);
        });
}

void PatrolController::ShowCompleteReportPopup() {
    // Captures nothing of the page, so it can still run after the page was destroyed.
    auto toReport = [] { PageKit::Go(REPORT_PAGE); };
    if (!animationController) {
        toReport();
        return;
    }
    Engine::ObjectRef<PatrolController> self(this);
    animationController->ReportCompleteAnimation(
        [self, toReport](std::shared_ptr<Engine::TemplateAsset> asset) {
            auto* patrol = self.Get();
            if (!patrol) return;
            auto* made = Engine::Instantiate(*asset, patrol->GetGameObject()->GetTransform());
            auto* popup = made ? made->GetComponentInChildren<ReportCompletePopup>() : nullptr;
            if (!popup) {
                toReport();
                return;
            }
            // The popup component may sit on a child, so the whole instance is remembered for
            // removal.
            Engine::ObjectRef<Engine::GameObject> object(made);
            popup->Create([object, toReport] {
                if (auto* shown = object.Get()) Engine::Object::Destroy(shown);
                toReport();
            });
        },
        toReport);
}

void PatrolController::OnNativeBackButton() {
    // Popup gets the key first. Otherwise back leaves only during the automatic after-story; in
    // the countdown and after the story's end it does nothing.
    if (Popup::OnNativeBackButton()) return;
    if (isComplete && isStoryAuto) PageKit::Go(PATROL_PAGE);
}

void PatrolController::Update() {
    if (patrolState == PatrolState::DOING) {
        PatrolUpdate();
        if (!isComplete) SetRemainTime();
    }
    // Begins with the banner's button and ends when StoryUpdate or StoryNext clears isStoryAuto.
    if (isComplete && isStoryAuto) StoryUpdate();
}

// ---- the scene player

void PatrolController::GetPatrolCsv(int comicId) {
    // Cleared first, so without a stage the list stays empty and CreateSequence builds a tree that
    // holds just the end action.
    patrolStoryList.clear();
    const auto stage = CurrentStage();
    if (!stage) return;
    // The id passed in leads to a master row of this stage, and that row's comicId selects the
    // story rows.
    const auto& comic = MasterDataAccessor::treasureComic->Find(stage->masterId, comicId);
    if (isComplete) {
        for (const auto& row : MasterDataAccessor::treasureStoryAfter->All(comic.comicId))
            patrolStoryList.push_back(PatrolStory::From(row));
    } else {
        for (const auto& row : MasterDataAccessor::treasureStoryBefore->All(comic.comicId))
            patrolStoryList.push_back(PatrolStory::From(row));
    }
}

std::unique_ptr<BTAction> PatrolController::CreateCharaEventAction(const PatrolStory& row, int slot) {
    auto context = std::make_shared<PatrolEventAction::Context>();
    context->eventData.id = row.id;
    context->eventData.charaId = row.CharaId(slot);
    context->eventData.charaExpression = row.CharaExpression(slot);
    context->eventData.charaShow = row.CharaShow(slot);
    context->eventData.charamessage = row.Charamessage(slot);
    context->eventData.charaPosition = row.CharaPosition(slot);
    // A slot that Init could not create leaves the unit unset.
    if (auto it = characterList.find(slot); it != characterList.end()) context->unit = it->second.Get();
    return std::make_unique<PatrolEventAction>(std::move(context));
}

std::unique_ptr<BTAction> PatrolController::CreateBgEventAction(const PatrolStory& row) {
    auto context = std::make_shared<PatrolEventAction::Context>();
    context->eventData.bg = row.bg;
    context->unit = _bgCtrl.Get();
    return std::make_unique<PatrolEventAction>(std::move(context));
}

std::unique_ptr<BTAction> PatrolController::CreateMessageEventAction(const PatrolStory& row) {
    auto context = std::make_shared<PatrolEventAction::Context>();
    context->eventData.message = row.message;
    context->unit = _messageCtrl.Get();
    return std::make_unique<PatrolEventAction>(std::move(context));
}

std::unique_ptr<BTAction> PatrolController::CreateStartEventAction(const PatrolStory& row) {
    auto context = std::make_shared<PatrolEventAction::Context>();
    context->eventData.id = row.id;
    context->unit = _startCtrl.Get();
    return std::make_unique<PatrolEventAction>(std::move(context));
}

void PatrolController::CreateSequence(bool onStart) {
    if (_startCtrl) _startCtrl->isComplete = isComplete;
    // Rows play one after the other, while the actions within a row run in parallel. Two rows give
    // a sequence of two parallels followed by a closing end action.
    auto sequence = std::make_unique<BTActionSequence>();
    for (const auto& row : patrolStoryList) {
        auto parallel = std::make_unique<BTActionParallel>();
        for (int slot = 1; slot <= SLOT_COUNT; ++slot)
            parallel->AddChild(CreateCharaEventAction(row, slot));
        parallel->AddChild(CreateBgEventAction(row));
        parallel->AddChild(CreateMessageEventAction(row));
        // PatrolUpdate rebuilds its loop with false, so repeated rounds run without the start
        // image.
        if (onStart) parallel->AddChild(CreateStartEventAction(row));
        parallel->AddChild(std::make_unique<PatrolEventEndAction>());
        sequence->AddChild(std::move(parallel));
    }
    sequence->AddChild(std::make_unique<PatrolEventEndAction>());
    // The previous tree is destroyed by this assignment, so CreateSequence must not be called from
    // within one of its actions.
    patrolAction = std::move(sequence);
    _ticks = 0;
}

void PatrolController::Tick() {
    if (!patrolAction) return;
    patrolAction->Update();
    ++_ticks;
}

void PatrolController::PatrolUpdate() {
    if (!patrolAction) return;
    // The before-story loops while the patrol lasts: a finished tree is replaced by a new one from
    // the same rows.
    if (patrolAction->IsFinished()) {
        CreateSequence(false);
        // The wait before the new round's first step is counted from here instead of from 0.
        timeElapsed = REBUILT_ELAPSED;
    }
    timeElapsed += Engine::Time::DeltaTime();
    if (timeElapsed < interval) return;
    // Reset to 0 rather than reduced by the interval: at most one step per frame, and a long frame
    // is not caught up.
    timeElapsed = 0.0f;
    Tick();
}

void PatrolController::StoryUpdate() {
    timeElapsed += Engine::Time::DeltaTime();
    if (timeElapsed < interval) return;
    timeElapsed = 0.0f;
    if (!patrolAction) return;
    // Tested before ticking, so after the tick that finishes the tree the last scene stays for one
    // more interval before the story ends.
    if (!patrolAction->IsFinished()) {
        Tick();
        return;
    }
    FinishStory();
    // Stops Update from coming here again; otherwise FinishStory would run once more an interval
    // later.
    isStoryAuto = false;
    if (_storyMask) _storyMask->SetActive(false);
}

void PatrolController::StoryNext() {
    // A manual step is ignored while a character slot has not finished.
    if (!IsProgress() || !patrolAction) return;
    Tick();
    // Unlike StoryUpdate, this ends the story in the same call as the last tick.
    if (!patrolAction->IsFinished()) return;
    isStoryAuto = false;
    if (_storyMask) _storyMask->SetActive(false);
    FinishStory();
}

void PatrolController::FinishStory() {
    // The end panel slides in first and the photo popup follows after PHOTO_DELAY, whichever way
    // the story ended.
    SetPatrolFinishedPage();
    Engine::ObjectRef<PatrolController> self(this);
    Tween::Tweens::DelayedCall(
        PHOTO_DELAY,
        [self] {
            if (auto* patrol = self.Get()) patrol->ShowPhotoGetPopup();
        },
        true);
}

bool PatrolController::IsProgress() const {
    // One absent or busy slot is enough for false; with no slots at all the answer is true.
    for (const auto& [key, slot] : characterList)
        if (!slot || !slot->IsFinished) return false;
    return true;
}

void PatrolController::PrepareStoryAnimation(std::function<void()> action) {
    Components::RegisterMaskTemplates();
    auto* made = Engine::Instantiate(CARD_MASK, nullptr);
    auto* mask = made ? made->GetComponent<Components::CardSenceMask>() : nullptr;
    // Without a mask the characters are hidden at once, and `action` still runs.
    if (!mask) {
        EndPatrolPage();
        if (action) action();
        return;
    }
    Engine::ObjectRef<PatrolController> self(this);
    Engine::ObjectRef<Components::CardSenceMask> maskRef(mask);
    mask->FadeIn([self, maskRef, action = std::move(action)] {
        // Characters are hidden once the mask has faded in, so the change happens behind it. The
        // mask has no parent in the page, so it is faded out and removed even if the page is gone.
        if (auto* patrol = self.Get()) patrol->EndPatrolPage();
        auto* covering = maskRef.Get();
        if (!covering) return;
        covering->FadeOut([maskRef, action] {
            auto* done = maskRef.Get();
            if (!done) return;
            Engine::Object::Destroy(done->GetGameObject());
            if (action) action();
        });
    });
}

void PatrolController::SetPatrolFinishedPage() {
    auto* panel = _endCtrl.Get();
    if (!panel) return;
    // Hidden while it moves out to END_PANEL_OUT_X, then shown and slid back to x 0, so only the
    // way in is seen.
    panel->SetActive(false);
    Engine::ObjectRef<Engine::GameObject> object(panel);
    Tween::LocalMoveX(panel->GetTransform(), END_PANEL_OUT_X, 0.1f).OnComplete([object] {
        auto* shown = object.Get();
        if (!shown) return;
        shown->SetActive(true);
        Tween::LocalMoveX(shown->GetTransform(), 0.0f, 0.3f).SetEase(Tween::Ease::OutQuad);
    });
}

void PatrolController::EndPatrolPage() {
    // The slots are only hidden, not destroyed: PatrolCharaController::StartAction switches one on
    // again when its next row has a character.
    for (auto& [key, slot] : characterList)
        if (auto* live = slot.Get()) live->GetGameObject()->SetActive(false);
}

}  // namespace Page::Patrol
