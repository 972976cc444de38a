/*
 * Runs the page shown after a lost rehearsal as a chain of callbacks. Create stores the parameter
 * and resolves the raid and the lead's line, Prepare preloads the sounds and builds the lead's
 * panel out of sight, CreateUi starts the failure animation, and ShowResult reveals the numbers
 * when it ends. A tap or the native back button then reaches FinishScene, which merges the
 * answer's user and changes page at most once. The fields filled in Create feed the later steps,
 * so the order of the chain matters.
 */
#include "pages/rehearsal/RehearsalFailedScene.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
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
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

namespace {

using Self = RehearsalFailedScene;
using Zelvin::Game::MasterDataAccessor;

constexpr int KIND_MAIN_LOSS = 2;
constexpr int KIND_EVENT_LOSS = 4;

AppliSceneManager* Scenes() {
    return AppliSceneManager::Instance();
}

// Binds a step to the page through an ObjectRef instead of a bare pointer. The page is looked up
// again when the callback runs, so a callback that arrives after the page is gone does nothing.
Self::Callback Later(Self* page, void (Self::*step)()) {
    return [self = Engine::ObjectRef<Self>(page), step] {
        if (auto* live = self.Get()) (live->*step)();
    };
}

// Searches the table row by row; an id without a row gives an empty name.
std::string CharaName(int charaId) {
    for (const auto& row : MasterDataAccessor::chara->All())
        if (row.id == charaId) return row.name;
    return {};
}

Engine::Routine WaitAnimator(Engine::ObjectRef<Engine::Animator> animator, std::function<void()> onComplete) {
    if (animator) {
        co_await Engine::NextFrame{};
        while (auto* playing = animator.Get()) {
            if (playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
            co_await Engine::NextFrame{};
        }
    }
    if (onComplete) onComplete();
}

}  // namespace

void Self::Create(std::shared_ptr<Param> param) {
    // Stays false until CreateUi has finished; until then OnNativeBackButton ignores the button.
    setIsLoadingFinish(false);
    if (auto* mask = _mask.Get()) mask->SetActive(true);
    // Leaves before _param is set, so none of the later steps is started.
    if (!param) {
        if (auto* scenes = Scenes()) {
            scenes->AbortSceneTransition();
            scenes->ChangePrefabScene("mypage", nullptr);
        }
        return;
    }
    _param = std::move(param);
    if (auto* scenes = Scenes()) scenes->onNativeBackButton = Later(this, &Self::OnNativeBackButton);
    _eventId = _param->eventId;
    _resultRaid =
        ResultRules::ResultRaid(_param->user.get(), LocalData::User.get(), _param->eventId, _param->stageId);
    // Without a posted battle the deck number falls back to 0. If no deck matches, the lead's id
    // becomes 0 too.
    const int deckNo = _param->battleMainPlayPost ? _param->battleMainPlayPost->deckNo : 0;
    const auto deck = ResultRules::RehearsalDeck(LocalData::User.get(), deckNo);
    _charaId = ResultRules::LeadCharaId(deck.get());
    // The kind of loss follows the event id: 0 looks up the main line (2), 7 looks up the event
    // line (4).
    _conciergeMaster = DTO::DTOCharaConciergeBattleResult::For(
        MasterDataAccessor::charaConciergeBattleResult->All(),
        _param->eventId <= 0 ? KIND_MAIN_LOSS : KIND_EVENT_LOSS, _charaId);
    Prepare(Later(this, &Self::CreateUi));
}

// Both steps that need waiting or building happen before `next`, so ShowResult only has to switch
// the panel on. `next` also runs when the preload failed; it is dropped only when the page no
// longer exists.
void Self::Prepare(Callback next) {
    _charaVoiceQueName = _conciergeMaster.voice;
    _charaVoiceQueSheetName = RehearsalStaticClass::GetRehearsalCueSheet(_eventId != 0, _charaId);
    Engine::ObjectRef<Self> self(this);
    PreloadSheets({_charaVoiceQueSheetName, "ingame"}, [self, next](bool loaded) {
        auto* page = self.Get();
        if (!page) return;
        page->_isSoundPreloadSuccess = loaded;
        const auto& line = page->_conciergeMaster;
        if (auto* prefab = page->_characterConciergePrefab.Get(); prefab && page->_characterConciergeArea) {
            auto* made =
                Engine::Instantiate(prefab->GetGameObject(), page->_characterConciergeArea->GetTransform());
            if (auto* view = made ? made->GetComponent<Components::CharacterConciergeView>() : nullptr) {
                made->SetActive(true);
                // Name and picture follow the character of the line that was found, while the cue
                // sheet above was chosen by the deck's lead.
                view->SetData(CharaName(line.charaId), line.serif,
                              AC::GetMemberStoryImageName(line.charaId, line.imageId, line.expression), {});
            }
        }
        if (auto* area = page->_characterConciergeArea.Get()) area->SetActive(false);
        next();
    });
}

void Self::CreateUi() {
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    PageKit::Bind(_clickable.Get(), *this, &Self::OnClickScreen);
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->StopBgm(false);
    if (auto* area = _uiArea.Get()) area->SetActive(false);
    // Must be set before the coroutine starts. Without an animator WaitAnimator does not wait a
    // frame, so ShowResult may run early, and setting ANIMATION after it would block taps.
    _currentState = State::ANIMATION;
    Engine::ObjectRef<Engine::Animator> animator;
    if (auto* prefab = _failedAnimationPrefab.Get()) {
        if (auto* made = Engine::Instantiate(prefab, GetTransform())) {
            made->SetActive(true);
            animator = made->GetComponent<Engine::Animator>();
        }
    }
    StartCoroutine(WaitAnimator(animator, Later(this, &Self::ShowResult)));
    // From here on the back button works, even while the animation still plays; a tap has to wait
    // for ShowResult.
    setIsLoadingFinish(true);
    if (auto* mask = _mask.Get()) mask->SetActive(false);
}

void Self::ShowResult() {
    // The back button can finish the page during the animation. The waiting coroutine may still
    // call in afterwards, and must not start sounds or build the gauge then.
    if (_isFinished) return;
    if (auto* area = _uiArea.Get()) area->SetActive(true);
    _currentState = State::AFTER_FAILED_ANIMATION;
    if (auto* area = _characterConciergeArea.Get()) area->SetActive(true);
    // One flag covers both sheets: if the preload failed, neither the jingle nor the voice is
    // played.
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance(); sound && _isSoundPreloadSuccess) {
        sound->PlaySound("ingame", "rehearsalLose", nullptr);
        sound->PlaySound(_charaVoiceQueSheetName, _charaVoiceQueName, nullptr);
    }
    // With 1000 hp and 700 damage dealt, the gauge shows 700 of 1000 and the text shows 300. Once
    // the time is up the damage counts as 0 and the text shows the full 1000.
    const auto numbers = ResultRules::FailedNumbersOf(_resultRaid);
    if (auto* prefab = _gallanPowerGaugePrefab.Get(); prefab && _gallanPowerGaugeArea) {
        if (auto* made = Engine::Instantiate(prefab->GetGameObject(), _gallanPowerGaugeArea.Get())) {
            made->SetActive(true);
            if (auto* gauge = made->GetComponent<GallanPowerGauge>())
                gauge->SetData(_resultRaid.stageMaster().attribute, numbers.shownDamage, 0, numbers.hp);
        }
    }
    if (auto* text = _requiredGallanPowerText.Get()) text->SetText(std::to_string(numbers.requiredPower));
    if (auto* countdown = _remainingTimeText.Get()) {
        countdown->SetTimeText(numbers.remainingSeconds);
        countdown->SetTime(numbers.remainingSeconds, {});
    }
}

void Self::OnClickScreen() {
    if (_currentState == State::AFTER_FAILED_ANIMATION) FinishScene();
}

void Self::FinishScene() {
    if (_isFinished || !_param) return;
    // Set before the merge and the page change, so a second tap or back press neither merges the
    // answer again nor starts another change.
    _isFinished = true;
    // The merge comes before the tutorial check, so that the check reads the user after the
    // update.
    if (LocalData::User && _param->user) LocalData::User->UpdateValue(_param->user);
    auto* scenes = Scenes();
    if (!scenes) return;
    if (LocalData::User && LocalData::User->IsTutorial()) {
        scenes->ChangePrefabScene(TUTORIAL_PAGE, nullptr);
        return;
    }
    // A fresh parameter carries only the two ids, so this battle's answer is not handed on to the
    // detail page. ResultRaid fills both ids even when it finds no raid.
    auto next = std::make_shared<Param>();
    next->eventId = _resultRaid.eventId;
    next->stageId = _resultRaid.masterId;
    scenes->ChangePrefabScene(DETAIL_PAGE, next);
}

void Self::OnNativeBackButton() {
    if (!isLoadingFinish()) return;
    // An open popup gets the press first; the page is left only when neither kind of popup has
    // used it.
    if (Popup::OnNativeBackButton() || PopupTab::OnNativeBackButton()) return;
    FinishScene();
}

}  // namespace Page::Rehearsal
