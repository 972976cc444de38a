/*
 * Runs a play from loading to its result page. Create fills InGameState and sends the request,
 * Initialize subscribes and fetches bundles, and CastReady completes the setup and starts the
 * opening. Then the turns go round: StartTurn opens the choice, a card leads through SelectedDeck
 * to a script, and TurnEnd prepares the next turn behind a mask. InGameState is shared by all
 * steps and calls back through its events. `_isSelected` admits one choice per turn, while
 * `isPause` and `_pauseOpening` keep popups from stacking. Callbacks hold an ObjectRef, as the
 * page may be gone when they run.
 */
#include "pages/practice/InGameController.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Tweens.h"
#include "app/AC.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/Card.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/assets/DownloadAssetManager.h"
#include "scene/AppliSceneManager.h"
#include "scene/ChangeSceneBaseParam.h"
#include "scene/params/RehearsalParam.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/header/Header.h"

namespace {

using Status = InGameState::InGameStatus;
using QuestType = Zelvin::Game::EnumList::QuestType;
using Platform::Tween::Tweens;

// Has to equal FastForwardButton's defaultTimeScale: starting from an unlisted speed, the first
// press would go to 1.3 instead of 1.6.
constexpr float PLAY_SPEED = 1.3f;
// The switch mask's wait and sweep, each way.
constexpr float SWITCH_TIME = 0.7f;
constexpr const char* PARAM_ERROR_TITLE = "エラー";
constexpr const char* PARAM_ERROR_TEXT = "パラメーターが不正です。\nタイトルに戻ります。";
constexpr const char* PAUSE_TITLE = "ポーズ";
constexpr const char* PAUSE_TEXT = "教育を一時停止しています。";
constexpr const char* BGM_SHEET = "ingame";
constexpr const char* BGM_CUE = "practice";
constexpr const char* CANCEL_TEXT =
    "教育を終了すると集めた\nチャームや親密度はなくなります。\nよろしいですか？";

}  // namespace

// Disposes the former play's state before anything else, so this play starts from a fresh one. The
// loading flag is lowered here and raised again on the failing paths too, before the error popup
// opens.
void InGameController::Create(std::shared_ptr<SceneChangeParam::GameParam> param) {
    setIsLoadingFinish(false);
    InGameState::Dispose();
    if (!param) {
        setIsLoadingFinish(true);
        ParamErrorPopup();
        return;
    }
    Logic::Stage stage;
    stage.stageId = param->stageId;
    stage.questType = static_cast<QuestType>(param->questType);
    stage.eventId = param->eventId;
    InGameState::instance().SetData(stage, param->deckNo);
    Engine::ObjectRef<InGameController> self(this);
    InGameState::instance().PrePareRequest(
        [self, param] {
            if (auto* page = self.Get())
                page->Initialize(param, [self] {
                    if (self) self->setIsLoadingFinish(true);
                });
        },
        // A game that cannot be played merged nothing: the player leaves with the error popup.
        [self] {
            if (!self) return;
            self->setIsLoadingFinish(true);
            self->ParamErrorPopup();
        });
}

// Sets up in stages: hide the frame around the page, subscribe, fetch the bundles, prepare the
// cast. The callback is passed along to CastReady, which calls it last.
void InGameController::Initialize(std::shared_ptr<SceneChangeParam::GameParam> param,
                                  std::function<void()> callback) {
    (void)param;
    if (Components::Header::Exists()) Components::Header::Instance()->SetVisible(false, false);
    if (Footer::Exists()) Footer::Instance()->SetVisible(false);
    if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(false);
    ResetCommunication();
    // Drops earlier subscriptions first, so running this twice does not make each event call the
    // page twice.
    Unsubscribe();
    auto& state = InGameState::instance();
    Engine::ObjectRef<InGameController> self(this);
    // Keeps the event's address beside its token, since removing a listener needs both. The events
    // are members of the state, so these addresses are good only as long as that state lives.
    _listeners.push_back({&state.StatusChanged, state.StatusChanged.AddListener([self] {
                              if (self) self->StatusChanged();
                          })});
    _listeners.push_back({&state.SelectedDeck, state.SelectedDeck.AddListener([self] {
                              if (self) self->SelectedDeck();
                          })});
    _listeners.push_back({&state.HitEventBattle, state.HitEventBattle.AddListener([self] {
                              if (self) self->HitEventBattle();
                          })});
    FetchBundles(GetAllAssetPath(), [self, callback] {
        auto* page = self.Get();
        if (!page) return;
        auto& state = InGameState::instance();
        // State and tweens get the same speed, the pair FastForwardButton also keeps in step.
        state.SetTimeScale(PLAY_SPEED);
        Tweens::SetTimeScale(PLAY_SPEED);
        if (auto* background = page->Background()) background->Initialize();
        auto* cast = page->_characterManager.Get();
        // The cast reports back through a callback; without a cast manager CastReady is called
        // directly, so the loading still comes to its end.
        if (!cast) {
            page->CastReady(callback);
            return;
        }
        cast->Initialize([self, callback] {
            if (auto* live = self.Get()) live->CastReady(callback);
        });
    });
}

// Collects the names of what the play will show: the stage's own assets, then those of the
// partners, the deck cards and the jewels. The state must already hold the stage, partners and
// deck.
std::vector<std::string> InGameController::GetAllAssetPath() {
    using SpriteType = Zelvin::Game::EnumList::SpriteType;
    using SDType = Zelvin::Game::EnumList::SDType;
    auto& state = InGameState::instance();
    const auto& master = state.Stage().Master();
    std::vector<std::string> paths{
        AC::GetQuestBackgroundPath(master.placeTheme), AC::GetBaseSDAssetPath(SDType::PRACTICE),
        AC::GetSDTexturePath(master.actionName),
        AC::GetSkeletonDataAssetPath(state.GetQuestType(), master.chapterId, state.EventId())};
    // The first kinds may repeat; the figure and skill textures are listed once.
    auto once = [&paths](std::string path) {
        // Searches the whole list, including what partners added: if a partner and a card share a
        // character and texture, the card's figure path is already there and is not added again.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    };
    for (const auto& partner : state.PartnerDataList()) {
        paths.push_back(
            AC::GetSDTexturePath(SpriteType::SD_CHARA, partner.charaId, partner.textureId, QuestType::MAIN));
        paths.push_back(AC::GetSDTexturePath(SpriteType::SD_SKILL, partner.charaId, 1, QuestType::MAIN));
        paths.push_back(AC::GetSkillPrefabPath(partner.charaId));
    }
    for (const auto& card : state.DeckCardList()) {
        // A deck slot may be empty and then contributes no paths.
        if (!card) continue;
        const auto& row = card->Master();
        paths.push_back(AC::GetTexturePath(SpriteType::CardL, row.id));
        paths.push_back(AC::GetTexturePath(SpriteType::CardM, row.id));
        paths.push_back(AC::GetMemberStoryImageFilePath(row.charaId, 1, "a"));
        once(AC::GetSDTexturePath(SpriteType::SD_CHARA, row.charaId, row.sdTextureId, QuestType::MAIN));
        paths.push_back("partial/animations/quest_skill/skill_bg_object_" + std::to_string(row.charaId));
        once(AC::GetSDTexturePath(SpriteType::SD_SKILL, row.charaId, 1, QuestType::MAIN));
        once(AC::GetTexturePath(SpriteType::SKILL_BG, row.charaId));
    }
    for (const auto& jewel : Zelvin::Game::MasterDataAccessor::item->FindAllJewel())
        paths.push_back(AC::GetTexturePath(
            SpriteType::Item,
            IconMaker::GetImageName(static_cast<int>(Zelvin::Game::EnumList::AssetType::ITEM), jewel.id)));
    // Blank names are taken out here, so FetchBundles does not wait for a load without a name.
    paths.erase(std::remove(paths.begin(), paths.end(), std::string()), paths.end());
    return paths;
}

// Calls `ready` once, after every load has answered. A failure counts as an answer just like a
// success, so one missing bundle does not stop the play from starting.
void InGameController::FetchBundles(std::vector<std::string> paths, std::function<void()> ready) {
    // A name no catalogue lists fails in the download layer with its retry popup: those bundles
    // are left to their performers, which play without them.
    if (!FacadeBundles::InstalledLoader()) {
        // Only reached without an installed loader; with one, the list goes on unfiltered.
        const auto& delivery = Zelvin::Game::DownloadAssetManager::Instance();
        paths.erase(std::remove_if(paths.begin(), paths.end(),
                                   [&delivery](const std::string& path) {
                                       return !delivery.FindDownloadAssetInfo(path).has_value();
                                   }),
                    paths.end());
    }
    struct Batch {
        std::size_t waiting = 0;
        std::function<void()> ready;
    };
    // Shared by all load callbacks, which may run after this function has returned.
    auto batch = std::make_shared<Batch>();
    // The full count is set before the first load starts. With three paths it goes 3, 2, 1, 0;
    // counting up while loading would let a load that answers at once reach zero too early.
    batch->waiting = paths.size();
    batch->ready = std::move(ready);
    auto settle = [batch] {
        // The count is unsigned, so the check for zero comes before the decrement, which would
        // otherwise wrap to a huge number.
        if (batch->waiting == 0 || --batch->waiting > 0) return;
        AC::HideDownloadProgress();
        // Moves the callback out before calling it, so it cannot run twice and what it captured is
        // released afterwards.
        if (auto done = std::exchange(batch->ready, {})) done();
    };
    // With no paths no load would ever answer, so `ready` is called directly and the progress
    // display is not opened.
    if (paths.empty()) {
        if (auto done = std::exchange(batch->ready, {})) done();
        return;
    }
    AC::ShowDownloadProgress();
    for (const auto& path : paths)
        FacadeBundles::Load(
            path, [settle](const FacadeBundles::Data&) { settle(); },
            [settle](const std::string&) { settle(); });
}

// The deck is bound after the HUD's Initialize because the cards are taken from the HUD's deck
// control. The callback comes last; on the way from Create it raises the loading flag, after the
// opening has been started.
void InGameController::CastReady(const std::function<void()>& callback) {
    auto& state = InGameState::instance();
    state.Resume();
    if (auto* hud = _inGameUIManager.Get()) hud->Initialize();
    BindDeck();
    if (auto* background = Background()) background->SetBackground(InGameState::UIEventType::STAGE_BG);
    PrepareAnimation();
    PlayBGM();
    if (callback) callback();
}

// The cue is played only once its sheets are loaded, and the manager is looked up again at that
// point. A failed load is ignored and the play goes on without this music.
void InGameController::PlayBGM() {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) return;
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [] {
            if (auto* live = Zelvin::Game::AppliSoundManager::Instance()) live->PlayBGM(BGM_SHEET, BGM_CUE);
        },
        [](const std::string&) {}, std::vector<std::string>{BGM_SHEET, "game_se", "03_practice"});
}

// Opens only in a running play that is not paused and has no pause panel on its way. The play
// stands still until the popup's callback resumes it.
void InGameController::TipsPopup() {
    auto& state = InGameState::instance();
    if (state.isPause || state.Status == Status::NONE || _pauseOpening) return;
    Pause(true);
    Engine::ObjectRef<InGameController> self(this);
    AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::QuestChapterList, false, [self] {
        if (self) self->Pause(false);
    });
}

void InGameController::PrepareAnimation() {
    // The opening: the title card, then the partner walks on, the HUD shows the turn and the
    // choice opens.
    Engine::ObjectRef<InGameController> self(this);
    // Serves both as the title card's end callback and as the direct start when there is no card,
    // so the first turn opens either way.
    auto first = [self] {
        auto* page = self.Get();
        if (!page) return;
        page->StartTurn([self] {
            if (auto* hud = self ? self->_inGameUIManager.Get() : nullptr) hud->PrepareUI();
        });
    };
    if (auto* opening = _startAnimationMask.Get())
        opening->StartAnimation({}, first);
    else
        first();
}

// Assigns the tap handler instead of adding one, and empties `_deckCards` first, so binding again
// leaves one handler and one entry per card.
void InGameController::BindDeck() {
    _deckCards.clear();
    auto* hud = _inGameUIManager.Get();
    auto* deck = hud ? hud->_deckCtrl.Get() : nullptr;
    if (!deck) return;
    Engine::ObjectRef<InGameController> self(this);
    for (auto& ref : deck->_deckList) {
        auto* card = ref.Get();
        if (!card) continue;
        card->onTap = [self](std::int32_t id) {
            if (self) self->OnTapCard(id);
        };
        _deckCards.push_back(card);
    }
}

// Runs `shown` before the status changes, so the HUD is prepared by the time listeners hear of
// TURN_START. Without a partner there is no entrance to wait for and the choice opens at once.
void InGameController::StartTurn(const std::function<void()>& shown) {
    auto& state = InGameState::instance();
    auto open = [shown] {
        if (shown) shown();
        InGameState::instance().StatusChange(Status::TURN_START);
    };
    if (auto* partner = state.Partner())
        partner->OnStage(open);
    else
        open();
}

// A tap counts only while the choice is open, before a card has been taken, and if
// IsPrevSelectedCharacter does not rule the card out. Other taps are dropped silently.
void InGameController::OnTapCard(std::int32_t userCardId) {
    auto& state = InGameState::instance();
    if (state.Status != Status::TURN_START || _isSelected || state.IsPrevSelectedCharacter(userCardId))
        return;
    state.SelecteDeck(userCardId);
}

void InGameController::SelectedDeck() {
    if (_isSelected) return;
    // Set before the request goes out, so a second selection while the answer is pending does not
    // send another. TurnEnd clears it.
    _isSelected = true;
    Engine::ObjectRef<InGameController> self(this);
    InGameState::instance().PlayRequest([self] {
        auto* page = self.Get();
        if (!page) return;
        auto& state = InGameState::instance();
        // The order matters: empty the old script, build the new one, set INPROGRESS so
        // StepCommunication will move it, then make it ready. Which script is built is decided
        // after the answer has arrived.
        page->ResetCommunication();
        if (auto* hud = page->_inGameUIManager.Get()) hud->HideAllUI();
        if (state.IsSkillTurn())
            page->CreateSkillCommunication();
        else
            page->CreateCommunication();
        state.StatusChange(Status::INPROGRESS);
        page->_communicationManager->action->Ready();
    });
}

// Only two statuses need the page itself. The end mask shown for END stays up until QuestEnd takes
// it away.
void InGameController::StatusChanged() {
    switch (InGameState::instance().Status) {
        case Status::TURNEND:
            TurnEnd();
            break;
        case Status::END:
            if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(true);
            break;
        default:
            break;
    }
}

void InGameController::TurnEnd() {
    // Frees the choice for the next turn, though OnTapCard still refuses taps until StartTurn
    // brings back TURN_START.
    _isSelected = false;
    InGameState::instance().TurnEnd();
    // The turn changes behind the switch mask: it covers the screen, the next turn is prepared,
    // it leaves, and the new partner walks on.
    Engine::ObjectRef<InGameController> self(this);
    auto next = [self] {
        if (self) self->StartTurn({});
    };
    // Runs once the screen is covered, so the changes to state, HUD and background are not seen.
    // Without a mask the two delayed calls keep the rhythm: 0.7 before this step and 0.7 after it,
    // 1.4 of tween time in all.
    auto covered = [self, next] {
        auto* page = self.Get();
        if (!page) return;
        InGameState::instance().PrepareNextTurn();
        if (auto* hud = page->_inGameUIManager.Get()) hud->PrepareNext();
        if (auto* background = page->Background())
            background->SetBackground(InGameState::UIEventType::STAGE_BG);
        if (auto* mask = page->_switchAnimationMask.Get())
            mask->Hide(next);
        else
            Tweens::DelayedCall(SWITCH_TIME, next);
    };
    if (auto* mask = _switchAnimationMask.Get())
        mask->Show(covered);
    else
        Tweens::DelayedCall(SWITCH_TIME, covered);
}

// Takes the end mask away, then adds the result page; a tutorial play gets a page of its own.
void InGameController::QuestEnd() {
    if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(false);
    auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    const bool tutorial = InGameState::instance().GetQuestType() == QuestType::TUTORIAL;
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->AddPrefabScene(tutorial ? TUTORIAL_RESULT_PAGE : RESULT_PAGE, param);
}

// Ends the pause first: it halts all tweens, not just this page's, so the next scene would
// otherwise inherit the standstill. The user's values are updated before the page is left.
void InGameController::Suspend() {
    Pause(false);
    InGameState::instance().UpdateUserValue();
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene("mypage");
}

void InGameController::ParamErrorPopup() {
    OpenPopup(PARAM_ERROR_TITLE, PARAM_ERROR_TEXT, {{"OK", [] { AC::BackTopPage(); }}});
}

// A flag, not a counter: a single Pause(false) resumes the play however often it was paused. Each
// path that pauses must therefore lead to one resume, through a button or by leaving the page.
void InGameController::Pause(bool isPause) {
    InGameState::instance().isPause = isPause;
    if (isPause)
        Tweens::PauseAll();
    else
        Tweens::PlayAll();
}

void InGameController::PausePopup() {
    auto& state = InGameState::instance();
    auto* panel = _pausePopup.Get();
    if (state.isPause || state.Status == Status::NONE || _pauseOpening) return;
    Engine::ObjectRef<InGameController> self(this);
    // Without a panel an ordinary popup offers the same three choices, and the play is paused at
    // once, not after an opening animation.
    if (!panel) {
        Pause(true);
        OpenPopup(PAUSE_TITLE, PAUSE_TEXT,
                  {{"教育を終了",
                    [self] {
                        if (self) self->CancelQuestPopup();
                    }},
                   {"中断",
                    [self] {
                        if (self) self->Suspend();
                    }},
                   {"再開", [self] {
                        if (self) self->Pause(false);
                    }}});
        return;
    }
    // The play stands still once the panel has opened; the panel's own animations still run.
    _pauseOpening = true;
    Engine::ObjectRef<InGamePausePopup> ref(panel);
    // `isPause` stays false while the panel opens, so `_pauseOpening` is what turns away a second
    // popup in that gap.
    panel->Show([self] {
        if (!self) return;
        self->_pauseOpening = false;
        self->Pause(true);
    });
    // Hides the panel but does not resume: the play stays paused under the question, and the
    // buttons of CancelQuestPopup decide how the pause ends.
    panel->CancelQuestAction = [self, ref] {
        if (auto* live = ref.Get()) live->Hide({});
        if (self) self->CancelQuestPopup();
    };
    panel->SuspendAction = [self, ref] {
        if (auto* live = ref.Get()) live->Hide({});
        if (self) self->Suspend();
    };
    panel->ResumeAction = [self, ref] {
        if (self) self->Pause(false);
        if (auto* live = ref.Get()) live->Hide({});
    };
}

void InGameController::ShowJewelPopup() {
    auto& state = InGameState::instance();
    auto* base = _jewelPopup.Get();
    if (!base || state.isPause || state.Status == Status::NONE || _pauseOpening) return;
    Pause(true);
    // Created without a parent and filled first, then handed to the popup as its body.
    auto* body = Engine::Instantiate(base->GetGameObject(), nullptr);
    body->SetActive(true);
    body->GetComponent<DropJewelPopup>()->Initialize();
    auto* popup = AC::Popup(DropJewelPopup::TITLE, body, false);
    Engine::ObjectRef<InGameController> self(this);
    // Without a popup nothing takes the body over, so it is destroyed here and the pause is
    // undone.
    if (!popup) {
        Engine::Object::Destroy(body);
        Pause(false);
        return;
    }
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.okButtonTitle = "OK";
    // Resumes only after the closing animation, so the play does not move on behind a popup that
    // is still visible.
    options.closeAnimationEndDelegate = [self] {
        if (self) self->Pause(false);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Pauses the play and sets the three actions before showing the offer. Start leaves for the raid's
// page, cancel closes the offer only once its request has been answered, and later closes it
// directly without a request.
void InGameController::HitEventBattle() {
    auto& state = InGameState::instance();
    auto* offer = _eventRehearsalPopup.Get();
    if (!state.eventRaid || !offer) return;
    Pause(true);
    Engine::ObjectRef<InGameController> self(this);
    offer->StartAction = [self] {
        if (self) self->RehearsalDetailScene();
    };
    offer->CancelAction = [self] {
        InGameState::instance().CancelBattleEventRequest([self] {
            if (self) self->HideEventRehearsalPopup();
        });
    };
    offer->LaterAction = [self] {
        if (self) self->HideEventRehearsalPopup();
    };
    offer->Show();
}

// Shared by cancel and later: the play resumes, and the band that stayed on the HUD goes together
// with the offer.
void InGameController::HideEventRehearsalPopup() {
    Pause(false);
    if (auto* hud = _inGameUIManager.Get()) hud->HideEventRehearsalBand();
    if (auto* offer = _eventRehearsalPopup.Get()) offer->Hide();
}

void InGameController::RehearsalDetailScene() {
    auto& state = InGameState::instance();
    // As in Suspend, the pause ends and the user's values are updated before the scene changes.
    Pause(false);
    state.UpdateUserValue();
    auto param = std::make_shared<SceneChangeParam::RehearsalParam>();
    param->eventId = state.EventId();
    // The raid's masterId travels as the stage id, or 0 if the raid is no longer held.
    param->stageId = state.eventRaid ? state.eventRaid->masterId : 0;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabSceneHistory(REHEARSAL_PAGE, param);
}

// Opened while the play is paused. The first button resumes it; the second sends the cancel
// request and leaves through Suspend only when the answer has come.
void InGameController::CancelQuestPopup() {
    Engine::ObjectRef<InGameController> self(this);
    OpenPopup(PAUSE_TITLE, CANCEL_TEXT,
              {{"キャンセル",
                [self] {
                    if (self) self->Pause(false);
                }},
               {"OK", [self] {
                    InGameState::instance().CancelRequest([self] {
                        if (self) self->Suspend();
                    });
                }}});
}

// Going to the background opens the pause popup, except in a tutorial. Coming back does nothing
// here, so the player resumes by hand.
void InGameController::OnApplicationPause(bool paused) {
    if (paused && InGameState::instance().GetQuestType() != QuestType::TUTORIAL) PausePopup();
}

void InGameController::OpenPopup(const std::string& title, const std::string& text,
                                 std::vector<std::pair<std::string, std::function<void()>>> buttons) {
    auto* popup = AC::Popup(title, text);
    if (!popup) return;
    Engine::ObjectRef<Popup> ref(popup);
    PopupOptions options;
    // The callers pause the play and count on a button to resume or leave it, so the popup must
    // not close by itself.
    options.allowAutoClose = false;
    options.size = PopupTypes::Size::M;
    std::vector<PopupTypes::ButtonInfo> infos;
    for (auto& [label, action] : buttons) {
        PopupTypes::ButtonInfo button;
        button.title = label;
        button.imageType = PopupTypes::ButtonImageTypes::OK_M;
        // Closes this popup before running the action, as an action may open the next one, the way
        // the pause popup leads to the cancel question. `buttons` was passed by value, so its
        // actions can be moved out.
        button.onClick = [ref, action = std::move(action)] {
            if (auto* live = ref.Get()) live->Close();
            if (action) action();
        };
        infos.push_back(std::move(button));
    }
    options.buttonInfoList = std::move(infos);
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Empties the list after detaching, so calling it again finds nothing to remove.
void InGameController::Unsubscribe() {
    for (auto& [event, token] : _listeners)
        event->RemoveListener(token);
    _listeners.clear();
}

void InGameController::OnDestroy() {
    // The state may have been disposed and built again by a later page.
    _listeners.clear();
    // The tween speed is global, so it goes back to normal for the pages that follow.
    Tweens::SetTimeScale(1.0f);
}
