/*
 * Runs the HUD of the practice play: it switches widgets between the layouts of a turn and answers
 * the UI steps that reach StartAnimation by running their callback. Start hides the turn's widgets
 * and subscribes to the shared InGameState; Initialize creates the gauge and its effect, which the
 * layouts skip while they don't exist. A step ends at once, hands its callback to a widget or a
 * chain of tweens, or, when the gauge has just filled, parks it in _syncroCallback until the
 * effect and its hold are over. Delayed work reaches the HUD through an ObjectRef and tests it
 * first, since the HUD may be destroyed while a tween runs.
 */
#include "pages/practice/InGameUIManager.h"

#include <algorithm>
#include <memory>

#include "Base/Random.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/ColorUtility.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "UI/Text.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/Chara.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/EventRehearsalBand.h"
#include "pages/practice/HudWidgets.h"
#include "pages/practice/JewelBoard.h"
#include "pages/practice/PlayMasks.h"
#include "scene/AnimationController.h"
#include "ui/CountDownTimeText.h"
#include "ui/FacadeBundles.h"
#include "ui/ingame/SynchroGauge.h"

namespace {

using UI = InGameState::UIEventType;
using Platform::Tween::Tweens;

// A reference that yields no object is skipped, so the layouts can switch optional widgets without
// a test of their own.
void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

bool IsTutorial(InGameState& state) {
    return state.GetQuestType() == Zelvin::Game::EnumList::QuestType::TUTORIAL;
}

// Story and birthday events both earn event points. The raid button follows a narrower rule, see
// ShowEventRaidButton.
bool IsEventPlay(InGameState& state) {
    const auto type = state.GetQuestType();
    return type == Zelvin::Game::EnumList::QuestType::EVENT ||
           type == Zelvin::Game::EnumList::QuestType::BIRTHDAY_EVENT;
}

void PlaySe(const std::string& name) {
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PlaySe(name);
}

// The guide's colour of a partner's attribute.
const char* GuideColour(int attribute) {
    // Attribute 1 and values outside the table share the default colour, so the result is a
    // parsable colour string for every input.
    switch (attribute) {
        case 2:
            return "#ff7495";
        case 3:
            return "#7cbaff";
        default:
            return "#ffdf5f";
    }
}

}  // namespace

// Brings the HUD to its blank state before a layout is applied. The effect moves to the x of the
// Right2 position and to z 0 but keeps its own y.
void InGameUIManager::Start() {
    if (auto* effect = _effect.Get()) {
        auto at = effect->GetTransform()->Position();
        at.x = InGameState::GetPosition(InGameState::CharacterPosition::Right2);
        at.z = 0.0f;
        effect->GetTransform()->SetPosition(at);
    }
    SetActive(_turnCount, false);
    SetActive(_jewelBoard, false);
    SetActive(_effect, false);
    SetActive(_syncroTitle, false);
    SetActive(_guideObject, false);
    HideEventRaidButton();
    auto& state = InGameState::instance();
    // The tutorial offers neither pause nor fast play. Each layout that sets these two buttons
    // repeats this test, so a new layout that shows them must do so too.
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    Subscribe();
}

void InGameUIManager::UpdateTurnCount() {
    if (auto* text = _turnCountText.Get()) text->SetText(TurnCount::Text());
}

// Creates what the layouts need and picks the event point set. The gauge and the effect are
// created only while their references are empty, so a second call doesn't stack copies.
void InGameUIManager::Initialize() {
    auto& state = InGameState::instance();
    if (auto* prefab = _syncroGaugePrefab.Get(); prefab && !_syncroGuage) {
        auto* go = Engine::Instantiate(prefab->GetGameObject(), _syncroGaugeArea.Get());
        _syncroGuage = go->GetComponent<SynchroGauge>();
        // The gauge stays hidden until a layout activates it, but its value can already be set
        // below.
        go->SetActive(false);
    }
    if (auto* prefab = _syncroAnimationPrefab.Get(); prefab && !_syncroAnimation) {
        auto* area = _syncroAnimationArea.Get();
        auto* go = Engine::Instantiate(prefab->GetGameObject(), area ? area->GetTransform() : nullptr);
        _syncroAnimation = go->GetComponent<AnimationController>();
        go->SetActive(false);
    }
    if (auto* icons = _syncroIconList.Get()) {
        icons->CreateIcon();
        icons->Hide();
    }
    if (auto* deck = _deckCtrl.Get()) deck->Initialize();
    // The gauge takes a fraction: 30 points of 120 give 0.25. The lower bound of 1 on the divisor
    // prevents a division by zero when the maximum is 0.
    if (auto* gauge = _syncroGuage.Get())
        gauge->Value(state.syncroPoint / std::max(state.MaxSyncroPoint(), 1.0f));
    // Both totals go dark first, because only the chosen one is switched on again below; otherwise
    // the other event's total could stay on screen.
    SetActive(_totalStoryEventPoint, false);
    SetActive(_totalBirthdayEventPoint, false);
    const bool birthday = state.GetQuestType() == Zelvin::Game::EnumList::QuestType::BIRTHDAY_EVENT;
    // From here on the code uses these three references and needn't know which event is played.
    // Quests that aren't events also get the story set, but its total stays hidden.
    _eventPoint = birthday ? _birthdayEventPoint : _storyEventPoint;
    _totalEventPoint = birthday ? _totalBirthdayEventPoint : _totalStoryEventPoint;
    _totalEventPointText = birthday ? _totalBirthdayEventPointText : _totalStoryEventPointText;
    if (auto* total = _totalEventPointText.Get()) total->SetText("0");
    if (IsEventPlay(state)) {
        SetActive(_totalEventPoint, true);
        // On turn 1 the total keeps the "0" set above; when the play is set up at a later turn,
        // the points already collected are read from the state.
        if (state.currentTurn > 1) UpdateTotalEventPoint();
    } else {
        SetActive(_totalEventPoint, false);
    }
    HideEventRaidButton();
}

void InGameUIManager::UpdateTotalEventPoint() {
    if (auto* total = _totalEventPointText.Get())
        total->SetText(std::to_string(InGameState::instance().TotalEventPoint()));
}

void InGameUIManager::ShowGuide() {
    SetActive(_guideObject, true);
}

void InGameUIManager::HideGuide() {
    SetActive(_guideObject, false);
}

// Without a partner or a text widget the guide keeps what it showed before. The name is set even
// if the colour can't be parsed.
void InGameUIManager::SetGuideText() {
    auto* text = _guideText.Get();
    auto* partner = InGameState::instance().Partner();
    if (!text || !partner) return;
    text->SetText(partner->Chara().Master().name);
    if (auto colour = Engine::ColorUtility::TryParseHtmlString(GuideColour(partner->Attribute())))
        text->SetColor(*colour);
}

// `direction` is the way the object moves, not the side it comes from: Right starts 60 units left
// of home and slides right. The object is activated here, so callers needn't do it. One without a
// rect only fades in.
void InGameUIManager::ShowAnimation(Direction direction, Engine::GameObject* object) {
    if (!object) return;
    object->SetActive(true);
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    // The fade needs a CanvasGroup; one is added on first use and found again on later turns.
    if (!group) group = object->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    Platform::Tween::Fade(group, 1.0f, SLIDE_TIME);
    auto* rect = object->GetTransform()->AsRect();
    if (!rect) return;
    // A slide still running from the last turn ends in place first, so the home is never lost.
    Tweens::Kill(rect, true);
    // Home is read from the current position, so this must follow the Kill above. Read in
    // mid-slide, say at x 70 on the way to 100, it would make 70 the new home and the widget would
    // drift turn by turn.
    const Engine::Vector2 home = rect->AnchoredPosition();
    Engine::Vector2 from = home;
    switch (direction) {
        case Direction::Up:
            from.y -= SLIDE;
            break;
        case Direction::Down:
            from.y += SLIDE;
            break;
        case Direction::Right:
            from.x -= SLIDE;
            break;
        case Direction::Left:
            from.x += SLIDE;
            break;
    }
    // The jump to the start comes before the tween is created, so the tween runs from there to
    // home: with home x 100 and Right, from 40 to 100 in half a second.
    rect->SetAnchoredPosition(from);
    Platform::Tween::AnchorPos(rect, home, SLIDE_TIME);
}

// Replaces the turn counter with the title. On a skill turn the counter is still hidden, but no
// title appears.
void InGameUIManager::ShowSyncroEffect() {
    auto& state = InGameState::instance();
    SetActive(_turnCount, false);
    if (state.IsSkillTurn()) return;
    if (auto* text = _syncroTitleText.Get()) text->SetText(state.SyncroTitle());
    ShowAnimation(Direction::Right, _syncroTitle.Get());
}

// Unlike PrepareUI, this also slides the gauge in, from 60 units above its place. The turn
// counter, board and gauge need no SetActive here because ShowAnimation switches them on.
void InGameUIManager::PrepareNext() {
    auto& state = InGameState::instance();
    if (auto* deck = _deckCtrl.Get()) {
        deck->Show();
        deck->ReSetDeck();
    }
    SetGuideText();
    ShowGuide();
    // The text is renewed before the slide, so the counter doesn't come in with the old turn.
    UpdateTurnCount();
    ShowAnimation(Direction::Right, _turnCount.Get());
    ShowAnimation(Direction::Left, _jewelBoard.Get());
    if (auto* gauge = _syncroGuage.Get()) ShowAnimation(Direction::Down, gauge->GetGameObject());
    if (auto* icons = _syncroIconList.Get()) {
        icons->Show();
        ShowAnimation(Direction::Right, icons->_iconList.Get());
    }
    SetActive(_effect, true);
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    SetActive(_syncroTitle, false);
    ShowEventRaidButton();
}

// With a text widget, the widget takes over the callback; without one it runs right here. Either
// way the caller has given it away and must not run it again.
void InGameUIManager::Float(InGameExpText* text, float value, Callback callback) {
    if (text)
        text->AnimationStart(value, std::move(callback));
    else
        callback();
}

// Start and the SYNCROGUAGE step both call this. A nonzero _syncroToken marks both listeners as
// registered, so a repeated call adds no second pair, which would refresh the gauge twice per
// update.
void InGameUIManager::Subscribe() {
    if (_syncroToken != 0) return;
    Engine::ObjectRef<InGameUIManager> self(this);
    _stateToken = InGameState::instance().UpdatedState.AddListener([self] {
        if (self) self->UpdateTurnCount();
    });
    _syncroToken = InGameState::instance().UpdatedSyncroPoint.AddListener([self] {
        if (self) self->UpdateSyncroPoint();
    });
}

void InGameUIManager::OnDestroy() {
    // The state may be gone before the HUD at teardown; there is then no listener list left to
    // clean up.
    if (!InGameState::HasInstance()) return;
    InGameState::instance().UpdatedSyncroPoint.RemoveListener(_syncroToken);
    InGameState::instance().UpdatedState.RemoveListener(_stateToken);
}

void InGameUIManager::PrepareUI() {
    auto& state = InGameState::instance();
    UpdateTurnCount();
    SetActive(_turnCount, true);
    SetActive(_jewelBoard, true);
    ShowAnimation(Direction::Right, _turnCount.Get());
    ShowAnimation(Direction::Left, _jewelBoard.Get());
    if (auto* icons = _syncroIconList.Get()) {
        icons->Show();
        ShowAnimation(Direction::Right, icons->_iconList.Get());
    }
    if (auto* deck = _deckCtrl.Get()) {
        deck->ReSetDeck();
        deck->Show();
    }
    SetGuideText();
    ShowGuide();
    SetActive(_effect, true);
    SetActive(_syncroTitle, false);
    // The gauge appears in place without a slide on the first turn.
    if (auto* gauge = _syncroGuage.Get()) gauge->GetGameObject()->SetActive(true);
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    ShowEventRaidButton();
}

// Clears the turn's widgets. The turn counter, the pause, fast and raid buttons and the event
// totals keep their current state, so a caller that wants those gone must hide them itself.
void InGameUIManager::HideAllUI() {
    SetActive(_jewelBoard, false);
    SetActive(_effect, false);
    if (auto* deck = _deckCtrl.Get()) deck->Hide();
    HideGuide();
    if (auto* icons = _syncroIconList.Get()) icons->Hide();
    SetActive(_syncroTitle, false);
    if (auto* gauge = _syncroGuage.Get()) gauge->GetGameObject()->SetActive(false);
}

// The layout while the turn plays: deck, guide and effect go, board and partner icons stay. During
// a buff the title takes the place of the turn counter and the gauge; otherwise both are shown.
void InGameUIManager::InProgressUI() {
    auto& state = InGameState::instance();
    SetActive(_jewelBoard, true);
    SetActive(_effect, false);
    if (auto* deck = _deckCtrl.Get()) deck->Hide();
    HideGuide();
    if (auto* icons = _syncroIconList.Get()) icons->Show();
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    const bool buff = state.IsSyncroBuff();
    auto* gauge = _syncroGuage.Get();
    if (buff) {
        ShowSyncroEffect();
        SetActive(_turnCount, false);
        if (gauge) gauge->GetGameObject()->SetActive(false);
    } else {
        SetActive(_turnCount, true);
        if (gauge) gauge->GetGameObject()->SetActive(true);
    }
}

// The button needs an EVENT quest and a raid in the state; a birthday event doesn't qualify. In
// all other cases it is hidden, so a layout can call this without knowing whether a raid is on
// offer.
void InGameUIManager::ShowEventRaidButton() {
    auto& state = InGameState::instance();
    if (state.GetQuestType() == Zelvin::Game::EnumList::QuestType::EVENT && state.eventRaid) {
        SetActive(_eventRehearsalButton, true);
        if (auto* countdown = _eventRehearsalButtonText.Get())
            countdown->SetTime(static_cast<long long>(state.eventRaid->GetRemainingTime().TotalSeconds()),
                               {});
    } else
        HideEventRaidButton();
}

void InGameUIManager::HideEventRehearsalBand() {
    if (auto* band = _eventRehearsalBand.Get()) band->Hide();
}

void InGameUIManager::HideEventRaidButton() {
    SetActive(_eventRehearsalButton, false);
}

// Runs on each UpdatedSyncroPoint event. `moved` asks the state again when it is called, so the
// full-gauge effect starts only if the gauge reached its maximum in the current turn, not because
// it is merely still full.
void InGameUIManager::UpdateSyncroPoint() {
    auto& state = InGameState::instance();
    Engine::ObjectRef<InGameUIManager> self(this);
    auto moved = [self] {
        if (self && InGameState::instance().IsSyncroMaxCurrentTurn()) self->SyncroFull();
    };
    if (auto* gauge = _syncroGuage.Get()) {
        // The glow also stays on during a buff, when the points may no longer be at the maximum.
        const bool glow = state.IsMaxSyncroPoint() || state.IsSyncroBuff();
        gauge->UpdateSyncroPoint(state.syncroPoint / std::max(state.MaxSyncroPoint(), 1.0f), glow, moved);
        return;
    }
    // Without a gauge the held step still ends, after the time the gauge would have taken.
    if (state.IsSyncroMaxCurrentTurn()) Tweens::DelayedCall(GAUGE_TWEEN, moved);
}

void InGameUIManager::SyncroFull() {
    Engine::ObjectRef<InGameUIManager> self(this);
    // The hold begins when the effect reports its end, or at once without an effect. It counts
    // real time, so the game's time scale doesn't change the 2 seconds.
    auto hold = [self] {
        Tweens::DelayedCall(
            SYNCRO_HOLD,
            [self] {
                if (!self) return;
                // Listeners hear of the effect's end before the held step is answered, so they
                // have reacted by the time the turn goes on.
                InGameState::instance().SyncroAnimationEnd.Invoke();
                if (auto* animation = self->_syncroAnimation.Get())
                    animation->GetGameObject()->SetActive(false);
                // The member is emptied before the call, because the callback may lead to another
                // step that parks its own callback there; clearing afterwards would lose that one.
                // It also keeps a second run of the effect from answering the same step twice.
                auto callback = std::move(self->_syncroCallback);
                self->_syncroCallback = nullptr;
                if (callback) callback();
            },
            true);
    };
    if (auto* animation = _syncroAnimation.Get())
        animation->AnimationStart(hold, false, false);
    else
        hold();
}

// Each case must run or hand over the callback exactly once on every path, since the sender's next
// step waits for it.
void InGameUIManager::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    auto& state = InGameState::instance();
    switch (eventData.type) {
        case UI::INPROGRESS:
            InProgressUI();
            callback();
            break;
        case UI::SYNCROGUAGE:
            // The listener has to be in place before the refresh below, or the gauge would miss it
            // and a held step would have nothing to end it.
            Subscribe();
            // The refresh this fires starts the full-gauge effect later, which runs the held step.
            state.UpdateSyncroPoint();
            if (state.IsSyncroMaxCurrentTurn())
                _syncroCallback = std::move(callback);
            else
                callback();
            break;
        case UI::DROPITEM:
            DropItem(std::move(callback));
            break;
        case UI::CHARA_EXPERIENCE:
            PlaySe("practice_up");
            Float(_charaExp.Get(), state.IncreaseCharaExperience(), std::move(callback));
            break;
        case UI::CARD_EXPERIENCE:
            Float(_cardExp.Get(), state.IncreaseCardExperience(), std::move(callback));
            break;
        case UI::EVENTPOINT:
            // The total is renewed even when this turn gave no points; only the floating text is
            // left out then.
            UpdateTotalEventPoint();
            if (state.EventPoint() > 0)
                Float(_eventPoint.Get(), static_cast<float>(state.EventPoint()), std::move(callback));
            else
                callback();
            break;
        case UI::EVENT_REHEARSAL_BAND:
            if (!state.IsHitEventBattle()) {
                callback();
            } else if (auto* band = _eventRehearsalBand.Get()) {
                band->GetGameObject()->SetActive(true);
                band->AnimationStart([callback = std::move(callback)] {
                    // The hit is announced before the step is answered, so its listeners run
                    // before the turn continues.
                    InGameState::instance().HitEventBattle.Invoke();
                    callback();
                });
            } else {
                // Without a band to play the hit is still announced, so the raid offer is not lost.
                state.HitEventBattle.Invoke();
                callback();
            }
            break;
        case UI::SKILL_BG_ANIMATION:
            _skillBgAnimation = nullptr;
            // The step doesn't wait for the bundle: the turn goes on and the background appears
            // when its load completes.
            callback();
            LoadSkillBackground();
            break;
        case UI::SKILL_BG_ANIMATION_HIDE:
            callback();
            if (auto* animation = _skillBgAnimation.Get()) Engine::Object::Destroy(animation);
            _skillBgAnimation = nullptr;
            break;
        case UI::HIDE_EVENT_RAID_BUTTON:
            HideEventRaidButton();
            callback();
            break;
        default:
            break;  // not the HUD's step: no answer
    }
}

void InGameUIManager::DropItem(Callback callback) {
    auto& state = InGameState::instance();
    state.JewelDrop();
    const auto drops = state.DropItem();
    if (drops.empty()) {
        callback();
        return;
    }
    struct Count {
        std::size_t landed = 0;
        std::size_t total = 0;
        Callback done;
    };
    // The flights outlive this method, so the counter is shared by their callbacks and freed with
    // the last of them.
    auto count = std::make_shared<Count>();
    count->total = drops.size();
    count->done = std::move(callback);
    Engine::ObjectRef<InGameUIManager> self(this);
    auto landed = [count] {
        // Each flight must report exactly once, even one that couldn't start. One report too few
        // and the step would hang, as only the count that equals the total goes on.
        if (++count->landed != count->total) return;
        Tweens::DelayedCall(
            JEWEL_SETTLE,
            [count] {
                auto done = std::move(count->done);
                if (done) done();
                InGameState::instance().JewelDropEnd.Invoke();
            },
            true);
    };
    for (std::size_t k = 0; k < drops.size(); ++k) {
        // The item is copied into the delayed call because `drops` is gone by the time it runs.
        const Logic::Item item = drops[k];
        Tweens::DelayedCall(
            JEWEL_STAGGER * static_cast<float>(k),
            [self, item, landed] {
                // If the HUD is gone when the delay ends, the jewel counts as landed, so the step
                // is still answered.
                if (self)
                    self->Fly(item, landed);
                else
                    landed();
            },
            true);
    }
}

void InGameUIManager::Fly(const Logic::Item& item, Callback landed) {
    using namespace Platform::Tween;
    auto& state = InGameState::instance();
    // Attributes count from 1, so with five slots 1 to 5 are valid, while 0 and 6 end the flight
    // below.
    const int attribute = Zelvin::Game::MasterDataAccessor::item->Find(item.itemId).attribute;
    auto* board = _jewelBoard.Get();
    auto* icon = _jewelIcon.Get();
    // A jewel without an icon, a board or a slot on it has nowhere to go: it counts as landed.
    if (!board || !icon || attribute < 1 || attribute > static_cast<int>(state.JewelUIPositionList.size())) {
        landed();
        return;
    }
    auto* copy = Engine::Instantiate(icon, board->GetTransform());
    copy->SetActive(true);
    auto* transform = copy->GetTransform();
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalScale({JEWEL_SCALE, JEWEL_SCALE, JEWEL_SCALE});
    auto* chosen = state.SelectedCharacter();
    // Without a chosen figure the jewel starts from the board's origin, where it was just placed.
    const Engine::Vector3 from = chosen ? chosen->DropPoint() : transform->Position();
    transform->SetPosition(from);
    // It bounces three times to the chosen figure's right, rests, then flies to its slot.
    const float a = from.x + Engine::Random::Range(0.7f, 1.2f);
    // Each landing point builds on the one before, so the jewel keeps moving right: from x 0 it
    // first lands between 0.7 and 1.2, and the third landing lies between 2.0 and 3.7.
    const float b = Engine::Random::Range(a + 0.7f, a + 1.3f);
    const float c = Engine::Random::Range(b + 0.6f, b + 1.2f);
    // The spin has no end of its own and isn't part of the sequence, so it has to be killed on
    // landing, before its transform is destroyed.
    RotateZ(transform, -360.0f, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    Engine::ObjectRef<Engine::GameObject> flying(copy);
    Engine::ObjectRef<InGameUIManager> self(this);
    Tweens::NewSequence()
        .Append(Jump(transform, {a, from.y - 1.5f, 0.0f}, 1.5f, 1, 0.3f).SetEase(Ease::Linear))
        .Append(MoveX(transform, a + 0.05f, 0.05f))
        .Append(Jump(transform, {b, -1.0f, 0.0f}, 1.0f, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Jump(transform, {c, -1.0f, 0.0f}, 0.5f, 1, 0.25f).SetEase(Ease::Linear))
        .Append(MoveX(transform, c + 0.5f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Move(transform, state.GetJewelUIPosition(attribute), 0.6f))
        .OnComplete([flying, self, landed] {
            if (auto* go = flying.Get()) {
                Tweens::Kill(go->GetTransform());
                Engine::Object::Destroy(go);
            }
            // The counts are refreshed before the landing is reported, so the board is up to date
            // when the last report ends the step.
            if (auto* hud = self.Get(); hud && hud->_jewelBoardCounts) hud->_jewelBoardCounts->UpdateJewel();
            landed();
        });
}

// The step has already been answered, so a missing character, a failed load or a bundle without a
// template just leaves the turn without a background.
void InGameUIManager::LoadSkillBackground() {
    auto* chosen = InGameState::instance().SelectedCharacter();
    if (!chosen) return;
    Engine::ObjectRef<InGameUIManager> self(this);
    FacadeBundles::Load(
        SKILL_BG_BUNDLE + std::to_string(chosen->CharaId()),
        [self](const FacadeBundles::Data& data) {
            // The load may finish after the HUD is gone, so the HUD is looked up again here
            // instead of using `this`.
            auto* hud = self.Get();
            auto asset = FacadeBundles::Template(data);
            if (!hud || !asset) return;
            auto* area = hud->_skillBgAnimationArea.Get();
            auto* go = Engine::Instantiate(*asset, area ? area->GetTransform() : hud->GetTransform());
            if (!go) return;
            // Kept so that the SKILL_BG_ANIMATION_HIDE step can destroy it.
            hud->_skillBgAnimation = go;
            if (auto* background = go->GetComponentInChildren<SkillBgAnimation>()) background->Play();
        },
        [](const std::string&) {});
}
