/*
 * Runs the page shown after a won rehearsal as a chain of steps. Create gathers the player before
 * and after the win, Prepare loads the voice and builds the character's view, and CreateUi starts
 * the music and the first animation. From there each step calls the next by itself, from a popup's
 * close or from a tap that OnClickScreen maps through the current state; a step with nothing to
 * show passes straight on. The player's data is merged only in FinishScene, so the earlier steps
 * can still compare old and new values.
 */
#include "pages/rehearsal/RehearsalSuccessScene.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaConciergeBattleResultMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BattleMainPlay.h"
#include "pages/rehearsal/RehearsalResultRules.h"
#include "pages/rehearsal/RehearsalSound.h"
#include "pages/rehearsal/RehearsalSuccessSceneAnimation.h"
#include "scene/AppliSceneManager.h"
#include "startup/LoginRouting.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"
#include "ui/rehearsal/RehearsalStaticClass.h"
#include "ui/story/LoveStoryPopup.h"

namespace Page::Rehearsal {

namespace {

using Self = RehearsalSuccessScene;
using Zelvin::Game::MasterDataAccessor;

// The result kinds used to look up the character's line: one for a main win, one for an event win.
constexpr int KIND_MAIN_WIN = 1;
constexpr int KIND_EVENT_WIN = 3;

AppliSceneManager* Scenes() {
    return AppliSceneManager::Instance();
}

bool InTutorial() {
    return LocalData::User && LocalData::User->IsTutorial();
}

// Wraps a step as a callback that may outlive the page: the reference is resolved when it runs,
// and nothing happens if the page is gone.
Self::Callback Later(Self* page, void (Self::*step)()) {
    return [self = Engine::ObjectRef<Self>(page), step] {
        if (auto* live = self.Get()) (live->*step)();
    };
}

std::string CharaName(int charaId) {
    for (const auto& row : MasterDataAccessor::chara->All())
        if (row.id == charaId) return row.name;
    return {};
}

// Points of the first event status, or -1 when there is none, so that a missing status differs
// from a real total of 0.
int HeldEventPoint(const User* user) {
    if (!user || !user->Event || user->Event->Status.empty() || !user->Event->Status.front()) return -1;
    return user->Event->Status.front()->point;
}

}  // namespace

void Self::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    if (auto* mask = _mask.Get()) mask->SetActive(true);
    // Without a start answer there is nothing to show: the transition is dropped and the player
    // goes to "mypage". `_param` stays empty, which FinishScene checks.
    if (!param) {
        if (auto* scenes = Scenes()) {
            scenes->AbortSceneTransition();
            scenes->ChangePrefabScene("mypage", nullptr);
        }
        return;
    }
    _param = std::move(param);
    _eventId = _param->eventId;
    if (auto* scenes = Scenes()) scenes->onNativeBackButton = Later(this, &Self::OnNativeBackButton);
    // This shares the current player rather than copying it, so it holds the old values only until
    // FinishScene merges the answer.
    _oldUser = LocalData::User;
    _newUser = _param->user;
    const int deckNo = _param->battleMainPlayPost ? _param->battleMainPlayPost->deckNo : 0;
    const auto deck = ResultRules::RehearsalDeck(_oldUser.get(), deckNo);
    _mainCharaId = ResultRules::LeadCharaId(deck.get());
    // Starts as a blank character with the lead's id, so the lookups and the love gauge still have
    // an id when the player does not hold the lead.
    _oldChara = Logic::Chara{};
    _oldChara.masterId = _mainCharaId;
    if (_oldUser)
        if (auto held = _oldUser->FindChara(_mainCharaId)) _oldChara = *held;
    // An answer without the lead keeps the old love.
    _newChara = _oldChara;
    if (_newUser)
        for (const auto& chara : _newUser->Chara)
            if (chara && chara->masterId == _mainCharaId) {
                _newChara = *chara;
                break;
            }
    if (_oldUser)
        if (auto raid = _oldUser->GetCurrentRehearsalRaid(_param->eventId, _param->stageId))
            _clearedRaid = *raid;
    // The player may hold no current raid for the stage. The ids from the parameter then stand in,
    // so that the event check and the way out still have an event and a stage.
    if (_clearedRaid.masterId == 0) {
        _clearedRaid.eventId = _param->eventId;
        _clearedRaid.masterId = _param->stageId;
    }
    _conciergeMaster = DTO::DTOCharaConciergeBattleResult::For(
        MasterDataAccessor::charaConciergeBattleResult->All(),
        _clearedRaid.IsEventRaid() ? KIND_EVENT_WIN : KIND_MAIN_WIN, _oldChara.masterId);
    _comingSpecialRehearsal = GetComingSpecialRehearsal();
    // Comes last because the preparation reads the line, the lead and the cleared raid set above.
    Prepare(Later(this, &Self::CreateUi));
}

Logic::Raid Self::GetComingSpecialRehearsal() {
    return ResultRules::ComingSpecialRehearsal(_clearedRaid, _newUser.get());
}

void Self::Prepare(Callback next) {
    _charaVoiceQueName = _conciergeMaster.voice;
    _charaVoiceQueSheetName = RehearsalStaticClass::GetRehearsalCueSheet(_eventId != 0, _mainCharaId);
    Engine::ObjectRef<Self> self(this);
    // The callback comes once, with false on failure, so a missing voice sheet never holds the
    // page up; it only leaves the voice out later.
    PreloadSheets({_charaVoiceQueSheetName}, [self, next](bool loaded) {
        auto* page = self.Get();
        if (!page) return;
        page->_isVoicePreloadSuccess = loaded;
        const auto& line = page->_conciergeMaster;
        if (auto* prefab = page->_characterConciergePrefab.Get(); prefab && page->_characterConciergeArea) {
            auto* made =
                Engine::Instantiate(prefab->GetGameObject(), page->_characterConciergeArea->GetTransform());
            if (auto* view = made ? made->GetComponent<Components::CharacterConciergeView>() : nullptr) {
                made->SetActive(true);
                // Passed for both callbacks of the view: either one hides the whole area, and the
                // chain of steps does not depend on it.
                auto hide = [self] {
                    if (auto* live = self.Get(); live && live->_characterConciergeArea)
                        live->_characterConciergeArea->SetActive(false);
                };
                view->SetData(CharaName(line.charaId), line.serif,
                              AC::GetMemberStoryImageName(line.charaId, line.imageId, line.expression), hide,
                              hide);
            }
        }
        // Hidden until the success animation is over; AfterSuccessAnimation shows it together with
        // the voice.
        if (auto* area = page->_characterConciergeArea.Get()) area->SetActive(false);
        auto* animation = page->_animationComponent.Get();
        // Without an animation component the page still moves on, since `next` is otherwise called
        // by its Initialize.
        if (!animation) return next();
        animation->Initialize(page->_clearedRaid.IsEventRaid(), next);
    });
}

void Self::SetPrompt(bool shown) {
    if (auto* prompt = _touchScreenImage.Get()) prompt->SetActive(shown);
}

void Self::CreateUi() {
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    PageKit::Bind(_clickable.Get(), *this, &Self::OnClickScreen);
    Engine::ObjectRef<Self> self(this);
    // The callback also runs when the music cannot be loaded, so the page opens in either case.
    PlayRehearsalBgm(
        [self] {
            auto* page = self.Get();
            if (!page) return;
            page->SetPrompt(false);
            page->_currentState = State::ANIMATION;
            if (auto* animation = page->_animationComponent.Get())
                page->StartCoroutine(
                    animation->PlaySuccessAnimation(Later(page, &Self::AfterSuccessAnimation)));
            else
                page->AfterSuccessAnimation();
            // From here the back button is accepted, and the mask that covered the page since
            // Create goes away.
            page->setIsLoadingFinish(true);
            if (auto* mask = page->_mask.Get()) mask->SetActive(false);
        },
        "rehearsalWin");
}

void Self::AfterSuccessAnimation() {
    // The back button can end the page during the animation, whose callback then still arrives;
    // this keeps it from starting a voice and further steps.
    if (_isFinished) return;
    if (auto* area = _characterConciergeArea.Get()) area->SetActive(true);
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance(); sound && _isVoicePreloadSuccess)
        sound->PlaySound(_charaVoiceQueSheetName, _charaVoiceQueName, nullptr);
    PlayTrainingPoint();
}

void Self::PlayTrainingPoint() {
    SetPrompt(false);
    _currentState = State::ANIMATION;
    const int before = _oldUser ? _oldUser->training : 0;
    // A rehearsal never takes points: an answer without them shows no gain.
    const int after = _newUser ? std::max(_newUser->training, before) : before;
    Engine::ObjectRef<Self> self(this);
    // Opens the page for the next tap. The state must be set to ANIMATION before this is handed
    // on, because without an animation component it runs at once and its own state has to be the
    // last one set.
    auto done = [self] {
        auto* page = self.Get();
        if (!page || page->_isFinished) return;
        page->SetPrompt(true);
        page->_currentState = State::AFTER_TRAINING_POINT_UP;
    };
    if (auto* animation = _animationComponent.Get())
        animation->PlayTrainingPointUpAnimation(before, after - before, done);
    else
        done();
}

// Same pattern as the training points: taps are ignored until the gauge is done, then the next one
// leads to the love stories.
void Self::PlayLoveGauge() {
    SetPrompt(false);
    _currentState = State::ANIMATION;
    Engine::ObjectRef<Self> self(this);
    auto done = [self] {
        auto* page = self.Get();
        if (!page || page->_isFinished) return;
        page->SetPrompt(true);
        page->_currentState = State::AFTER_LOVE_GAUGE_UP;
    };
    if (auto* animation = _animationComponent.Get())
        animation->PlayLoveGaugeUpAnimation(_oldChara, _newChara, done);
    else
        done();
}

void Self::ShowLoveStory() {
    // Hidden before the check, so the points and the gauge are gone for all later steps, even when
    // no love story follows.
    if (auto* area = _uiContentArea.Get()) area->SetActive(false);
    // Only a change of level brings a love story; love gained within the same level goes straight
    // to the event points.
    if (_newChara.Level() == _oldChara.Level() || !_loveStoryPopupPrefab) return ShowEventPoint();
    SetPrompt(false);
    _currentState = State::POPUP;
    auto* made = Engine::Instantiate(_loveStoryPopupPrefab->GetGameObject(), GetTransform());
    auto* popup = made ? made->GetComponent<Components::LoveStoryPopup>() : nullptr;
    if (!popup) return ShowEventPoint();
    if (auto* rect = made->GetTransform()->AsRect()) rect->SetAnchoredPosition({0.0f, 0.0f});
    made->SetActive(true);
    popup->Initialize(_newChara, Later(this, &Self::ShowEventPoint));
}

void Self::ShowEventPoint() {
    if (_isFinished) return;
    // Main rehearsals have no event points and skip this step.
    if (!_clearedRaid.IsEventRaid() || !_receiveEventPointPopupPrefab) return ShowRewards();
    SetPrompt(false);
    _currentState = State::POPUP;
    const int added = ResultRules::AddedEventPoint(_param->battle.get());
    const int base = _clearedRaid.raidMaster().eventPoint;
    int held = HeldEventPoint(_newUser.get());
    // An answer without the event's status: the points held before stay as they were.
    if (held < 0) held = std::max(0, HeldEventPoint(_oldUser.get())) + added;
    const auto numbers = ResultRules::EventPointNumbers(added, base, held);
    auto* made = Engine::Instantiate(_receiveEventPointPopupPrefab->GetGameObject(), GetTransform());
    auto* popup = made ? made->GetComponent<ReceiveEventPointPopup>() : nullptr;
    if (!popup) return ShowRewards();
    made->SetActive(true);
    popup->SetData(numbers.base, numbers.bonus, numbers.before, Later(this, &Self::ShowRewards),
                   Zelvin::Game::EnumList::QuestType::EVENT);
    popup->Open();
}

void Self::ShowRewards() {
    if (_isFinished) return;
    auto rewards = ResultRules::RewardsToShow(_param->reward);
    // An empty list opens no popup, so the next step is called directly instead of from its close.
    if (rewards.empty()) return ShowSpecialRehearsal();
    SetPrompt(false);
    _currentState = State::POPUP;
    AC::ShowReceiveAssetPopup(
        std::move(rewards), REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX),
        Later(this, &Self::ShowSpecialRehearsal), {}, {}, {}, false);
}

void Self::ShowSpecialRehearsal() {
    if (_isFinished) return;
    // An id of 0 means that no special rehearsal has come, and the page ends without another tap.
    if (_comingSpecialRehearsal.id == 0) return FinishScene();
    SetPrompt(false);
    _currentState = State::ANIMATION;
    Engine::ObjectRef<Self> self(this);
    auto shown = [self] {
        auto* page = self.Get();
        if (!page || page->_isFinished) return;
        // Centres the prompt horizontally for this last step and keeps its height.
        if (auto* prompt = page->_touchScreenImage.Get())
            if (auto* rect = prompt->GetTransform()->AsRect())
                rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        page->SetPrompt(true);
        page->_currentState = State::AFTER_SPECIAL_REHEARSAL_COMING;
    };
    auto* animation = _animationComponent.Get();
    if (animation && animation->HasSpecialNotice())
        StartCoroutine(animation->PlaySpecialRehearsalAnimation(shown));
    else
        shown();
}

void Self::OnClickScreen() {
    // Only the three waiting states react. A tap during an animation or a popup falls to the
    // default, so it cannot start a step twice.
    switch (_currentState) {
        case State::AFTER_TRAINING_POINT_UP:
            PlayLoveGauge();
            break;
        case State::AFTER_LOVE_GAUGE_UP:
            ShowLoveStory();
            break;
        case State::AFTER_SPECIAL_REHEARSAL_COMING:
            FinishScene();
            break;
        default:
            break;
    }
}

void Self::OnClickAfterSpecialRehearsalComing() {
    FinishScene();
}

void Self::FinishScene() {
    if (_isFinished || !_param) return;
    // Set before anything else, so a second request to leave returns above and late callbacks of
    // the steps stop.
    _isFinished = true;
    // The merge comes before the route is chosen, so the tutorial check below sees the player as
    // the answer left it.
    if (LocalData::User && _newUser) LocalData::User->UpdateValue(_newUser);
    const auto route = ResultRules::SuccessLeave(InTutorial(), _eventId, _param->stageId, _clearedRaid,
                                                 _comingSpecialRehearsal);
    using Kind = ResultRules::SuccessRoute::Kind;
    if (route.kind == Kind::TUTORIAL) {
        if (auto& change = LoginRouting::ChangeTutorialScene()) change();
        return;
    }
    if (route.kind == Kind::EVENT) {
        RehearsalStaticClass::BackToEventQuestScene(route.eventId);
        return;
    }
    // A fresh parameter with just the two ids, so the answer of the finished rehearsal is not
    // carried to the detail page.
    auto next = std::make_shared<Param>();
    next->eventId = route.eventId;
    next->stageId = route.stageId;
    if (auto* scenes = Scenes()) scenes->ChangePrefabScene(DETAIL_PAGE, next);
}

void Self::OnNativeBackButton() {
    // Ignored until the opening is ready. After that an open popup takes the key first; otherwise
    // the page is left at once and the remaining steps are skipped, with the answer still merged.
    if (!isLoadingFinish()) return;
    if (Popup::OnNativeBackButton() || PopupTab::OnNativeBackButton()) return;
    FinishScene();
}

}  // namespace Page::Rehearsal
