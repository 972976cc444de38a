/*
 * Builds the figures and animation copies of a rehearsal and plays them in order. Initialize loads
 * the figures first, then a coroutine copies the prefabs over several frames and feeds the opening
 * and, on a win, the cut-in; its callback means that playback may begin. The play methods then
 * chain the lead's walk, the stage motion, the cut-in on a win and the closing clip through
 * completion callbacks. A missing prefab or figure shortens the chain but does not break it, while
 * a destroyed component ends it silently. The steps share the lead and supporting figures and the
 * controllers kept in the fields.
 */
#include "pages/rehearsal/RehearsalExecuteSceneAnimation.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "app/AC.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"
#include "pages/rehearsal/RehearsalExecuteCutinAnimationController.h"
#include "pages/rehearsal/RehearsalExecuteOpeningAnimationController.h"
#include "pages/rehearsal/RehearsalFigures.h"
#include "pages/rehearsal/RehearsalResultRules.h"

namespace Page::Rehearsal {

namespace {

namespace Tween = Platform::Tween;
using Self = RehearsalExecuteSceneAnimation;

constexpr int WAIT_MOTION_ID = 5;
// The stage motion starts 1.0 + 0.3 = 1.3 seconds after the walk begins: the walk itself, then a
// short stand in the waiting motion.
constexpr float WALK_SECONDS = 1.0f;
constexpr float AFTER_WALK_SECONDS = 0.3f;
constexpr float CUTIN_HIDE_SECONDS = 0.1f;
constexpr float END_SECONDS = 0.2f;
constexpr float FAIL_PAUSE_SECONDS = 0.4f;

// Accepts null, so callers can pass an empty reference's pointer and test just the result.
SkeletonAnimationController* MotionsOf(Engine::GameObject* figure) {
    return figure ? figure->GetComponent<SkeletonAnimationController>() : nullptr;
}

// A copy of `prefab` under `parent`, active, or none.
Engine::GameObject* CopyUnder(Engine::GameObject* prefab, Engine::Transform* parent) {
    if (!prefab) return nullptr;
    auto* made = Engine::Instantiate(prefab, parent);
    // Activated explicitly because a prefab may be saved inactive, and its copy would start that
    // way too.
    if (made) made->SetActive(true);
    return made;
}

}  // namespace

void Self::Initialize(int eventId, int rehearsalStageId, const Deck& deck,
                      std::vector<Logic::Battle::BattleSkillList> skillList, bool isSuccess,
                      Callback callback) {
    _eventId = eventId;
    _stageId = rehearsalStageId;
    // Rebuilt from a blank value so nothing from an earlier call remains. Only these two ids are
    // filled in; the cut-in's data and the choice of stage motion rest on them.
    _raid = Logic::Raid{};
    _raid.eventId = eventId;
    _raid.masterId = rehearsalStageId;
    Engine::ObjectRef<Self> self(this);
    // The figures have to come before the animations, since CreateAnimation passes the lead's
    // figure to the opening.
    CreateSdChara(deck.CardList(), [self, deck, skillList = std::move(skillList), isSuccess, callback] {
        if (auto* live = self.Get())
            live->StartCoroutine(live->CreateAnimation(deck, skillList, isSuccess, callback));
    });
}

void Self::CreateSdChara(const std::vector<std::shared_ptr<Card>>& cardList, Callback callBack) {
    AC::EnsureSdFigureTemplate();
    Engine::ObjectRef<Self> self(this);
    // The first card is the lead. An empty list gives null, and then no lead figure is made.
    std::shared_ptr<Card> leader = cardList.empty() ? nullptr : cardList.front();
    // Copied because the load may finish after the caller's list is gone.
    std::vector<std::shared_ptr<Card>> cards = cardList;
    FacadeBundles::Load(
        AC::GetBaseSDAssetPath(AC::SDType::REHEARSAL),
        [self, leader, cards, callBack](const FacadeBundles::Data& data) {
            auto* live = self.Get();
            // With the component gone nobody is left to continue for, so the callback is dropped
            // as well.
            if (!live) return;
            if (leader) {
                auto* area = live->_mainSdCharaAreaRect.Get();
                auto* figure =
                    MakeRehearsalFigure(data, area, live->_mainSdCharaScale, live->_mainSdCharaOrderInLayer);
                // If no figure comes back, _mainSdChara stays empty and PlayLead later skips the
                // motions.
                if (figure) {
                    live->_mainSdChara = figure;
                    const auto& master = leader->Master();
                    if (auto* generator = figure->GetComponent<MarrowGenerator>())
                        generator->InitializeRehearsal(master.charaId, live->_eventId, live->_stageId,
                                                       master.sdTextureId,
                                                       Zelvin::Game::EnumList::QuestType::REHEARSAL_MAIN, {});
                }
            }
            // Each character once, the lead's never again; cards past the template's areas are left out.
            for (const auto& card : ResultRules::SupportingCards(cards)) {
                // The next area is the number of figures placed so far, so a card whose figure
                // fails uses up none. With three areas, if the first card takes area 0 and the
                // second fails, the size is still 1 and the third card takes area 1.
                const std::size_t slot = live->_subSdCharaList.size();
                if (slot >= live->_subSdCharaAreaRectList.size()) break;
                auto* figure = MakeRehearsalFigure(data, live->_subSdCharaAreaRectList[slot].Get(),
                                                   live->_subSdCharaScale, live->_subSdCharaOrderInLayer);
                if (!figure) continue;
                const auto& master = card->Master();
                if (auto* generator = figure->GetComponent<MarrowGenerator>())
                    generator->Initialize(master.charaId, master.sdTextureId, {});
                // Cheering loops from here through the opening, the walk and the stage motion,
                // until LoopSupporting replaces it at the close.
                if (auto* motions = MotionsOf(figure))
                    motions->AnimationLoop(
                        0, ResultRules::RehearsalMotion(ResultRules::SupportMotionKey("4_cheer_")));
                live->_subSdCharaList.emplace_back(figure);
            }
            callBack();
        },
        // No figures: the build goes on.
        [callBack](const std::string&) { callBack(); });
}

// Deck and skill list are taken by value: the coroutine resumes in later frames, when references
// into the caller could dangle. The copies are spread over frames so that the cost of making them
// does not fall into one.
Engine::Routine Self::CreateAnimation(Deck deck, std::vector<Logic::Battle::BattleSkillList> skillList,
                                      bool isSuccess, Callback callback) {
    Engine::ObjectRef<Self> self(this);
    if (auto* made = CopyUnder(_openingAnimationPrefab.Get(), GetTransform())) {
        _openingAnimationController = made->GetComponent<RehearsalExecuteOpeningAnimationController>();
        // Held still while the rest is built; playback is started later by PlayOpeningAnimation.
        if (auto* opening = _openingAnimationController.Get()) opening->AnimationPause(true);
    }
    co_await Engine::NextFrame{};
    // The component may have been destroyed during the wait, so its fields must not be touched
    // before this check. Leaving here also means the callback is not called.
    if (!self) co_return;
    // A win needs the cut-in and the success clip, a loss only the failure clip, so the other
    // result's fields stay empty.
    if (isSuccess) {
        if (auto* made = CopyUnder(_cutinAnimationPrefab.Get(), GetTransform())) {
            _cutinAnimationController = made->GetComponent<RehearsalExecuteCutinAnimationController>();
            if (auto* cutin = _cutinAnimationController.Get()) cutin->AnimationPause(true);
        }
    } else if (auto* made = CopyUnder(_failedAnimationPrefab.Get(), GetTransform())) {
        _failedAnimator = made->GetComponent<Engine::Animator>();
        // Kept inactive so the clip neither shows nor runs ahead; PlayAnimator switches it on when
        // its turn comes.
        made->SetActive(false);
    }
    co_await Engine::NextFrame{};
    if (!self) co_return;
    if (isSuccess)
        if (auto* made = CopyUnder(_successAnimationPrefab.Get(), GetTransform())) {
            _successAnimator = made->GetComponent<Engine::Animator>();
            made->SetActive(false);
        }
    co_await Engine::NextFrame{};
    if (!self) co_return;

    // Last step of the build on a win: the cut-in has its data, is hidden until its turn, and the
    // page may go on.
    auto afterCutin = [self, callback] {
        auto* live = self.Get();
        if (!live) return;
        if (auto* cutin = live->_cutinAnimationController.Get()) {
            cutin->AnimationPause(false);
            cutin->GetGameObject()->SetActive(false);
        }
        if (callback) callback();
    };
    // Runs once the opening has its data. It hides the opening and then either reports ready or
    // fills the cut-in first.
    auto afterOpening = [self, isSuccess, callback, afterCutin] {
        auto* live = self.Get();
        if (!live) return;
        if (auto* opening = live->_openingAnimationController.Get()) {
            opening->AnimationPause(false);
            opening->GetGameObject()->SetActive(false);
        }
        auto* cutin = live->_cutinAnimationController.Get();
        // On a loss, or without a cut-in, nothing is left to load, so the build ends here.
        if (!isSuccess || !cutin) {
            if (callback) callback();
            return;
        }
        const auto cards = live->_deck.CardList();
        const auto leader = cards.empty() ? nullptr : cards.front();
        // An empty deck gives 0 for both ids. The ready callback travels inside afterCutin, so it
        // waits for the cut-in's data.
        cutin->SetData(live->_raid, leader ? leader->Master().charaId : 0, leader ? leader->Master().id : 0,
                       afterCutin);
    };
    // Must be stored before afterOpening can run, because that step reads the lead from _deck, and
    // without an opening it runs right below.
    _deck = deck;
    if (auto* opening = _openingAnimationController.Get())
        opening->SetData(_eventId, _stageId, deck, std::move(skillList), _mainSdChara.Get(), afterOpening);
    else
        afterOpening();
}

void Self::PlayOpeningAnimation(Callback callback) {
    auto* opening = _openingAnimationController.Get();
    // No opening to show: the callback runs at once, so the page goes straight to the win or loss
    // animation.
    if (!opening) {
        if (callback) callback();
        return;
    }
    opening->AnimationStart(std::move(callback), true, false);
}

// Plays a motion on the lead. A loop has no end, so onComplete is dropped when `loop` is true and
// a figure exists; pass one only with a motion that plays once.
void Self::PlayLead(const std::string& motion, bool loop, Callback onComplete) {
    auto* motions = MotionsOf(_mainSdChara.Get());
    if (!motions) {
        // No figure to move: the sequence still goes on.
        if (onComplete) onComplete();
        return;
    }
    if (loop)
        motions->AnimationLoop(0, motion);
    else
        motions->AnimationStart(0, motion, std::move(onComplete), false);
}

void Self::LoopSupporting(const std::string& prefix) {
    // References whose figure is gone, or which has no motion controller, are passed over.
    for (const auto& ref : _subSdCharaList)
        if (auto* motions = MotionsOf(ref.Get()))
            motions->AnimationLoop(0, ResultRules::RehearsalMotion(ResultRules::SupportMotionKey(prefix)));
}

// Builds the opening part common to win and loss: walk motion and move together, then the waiting
// motion and a short pause. The caller attaches what follows through OnComplete.
Tween::Sequence Self::CreateMainMemberWalkSequence() {
    Engine::ObjectRef<Self> self(this);
    auto sequence = Tween::Tweens::NewSequence();
    const std::string walk = ResultRules::RehearsalMotion("1_entry");
    const std::string wait = ResultRules::CommonMotion(WAIT_MOTION_ID);
    sequence.AppendCallback([self, walk] {
        if (auto* live = self.Get()) live->PlayLead(walk, true);
    });
    // The area is moved rather than the figure, and Join starts the move together with the walk
    // motion. Without an area, an interval of equal length keeps the timing the same.
    if (auto* area = _mainSdCharaAreaRect.Get())
        sequence.Join(Tween::AnchorPosX(area, _mainSdCharaWalkFinishPosX, WALK_SECONDS)
                          .SetEase(Tween::Ease::InOutQuad));
    else
        sequence.AppendInterval(WALK_SECONDS);
    sequence.AppendCallback([self, wait] {
        if (auto* live = self.Get()) live->PlayLead(wait, true);
    });
    sequence.AppendInterval(AFTER_WALK_SECONDS);
    sequence.SetTarget(GetGameObject());
    return sequence;
}

// Order on a win: walk, stage motion once, cut-in if there is one, then the finale. The lambdas
// look the component up again because seconds pass between them.
void Self::PlaySuccessRehearsalAnimation(Callback callback) {
    Engine::ObjectRef<Self> self(this);
    auto sequence = CreateMainMemberWalkSequence();
    const std::string stage =
        ResultRules::RehearsalMotion(ResultRules::StageMotionKey(_raid.IsEventRaid(), _stageId, true));
    sequence.OnComplete([self, stage, callback] {
        auto* live = self.Get();
        if (!live) return;
        // Shared by two paths: directly after the stage motion when there is no cut-in, or at the
        // cut-in's end.
        auto finale = [self, callback] {
            auto* again = self.Get();
            if (!again) return;
            again->PlayLead(ResultRules::RehearsalMotion("1_success_1"), false);
            again->LoopSupporting("4_success_");
            // The clip, not the lead's motion, decides when the finale is over; the caller hears
            // of it 0.2 seconds after the clip ends.
            again->StartCoroutine(again->PlayAnimator(again->_successAnimator, [callback] {
                Tween::Tweens::DelayedCall(
                    END_SECONDS,
                    [callback] {
                        if (callback) callback();
                    },
                    true);
            }));
        };
        // Passing false for `loop` matters here, as a looping motion would not reach the
        // completion that starts the next step.
        live->PlayLead(stage, false, [self, finale] {
            auto* again = self.Get();
            if (!again) return;
            auto* cutin = again->_cutinAnimationController.Get();
            if (!cutin) return finale();
            cutin->AnimationStart(
                [self, finale] {
                    // The finale starts at once while the cut-in stays active for another 0.1
                    // seconds, so the two overlap briefly and the success clip is already switched
                    // on when the cut-in goes.
                    Tween::Tweens::DelayedCall(
                        CUTIN_HIDE_SECONDS,
                        [self] {
                            if (auto* last = self.Get(); last && last->_cutinAnimationController)
                                last->_cutinAnimationController->GetGameObject()->SetActive(false);
                        },
                        true);
                    finale();
                },
                false, false);
        });
    });
}

// Like the win but without a cut-in: the stage motion ends, 0.4 seconds pass, then the failure
// clip and motions begin. The caller is called 0.2 seconds after the clip has run through.
void Self::PlayFailedRehearsalAnimation(Callback callback) {
    Engine::ObjectRef<Self> self(this);
    auto sequence = CreateMainMemberWalkSequence();
    const std::string stage =
        ResultRules::RehearsalMotion(ResultRules::StageMotionKey(_raid.IsEventRaid(), _stageId, false));
    sequence.OnComplete([self, stage, callback] {
        auto* live = self.Get();
        if (!live) return;
        live->PlayLead(stage, false, [self, callback] {
            Tween::Tweens::DelayedCall(
                FAIL_PAUSE_SECONDS,
                [self, callback] {
                    auto* again = self.Get();
                    if (!again) return;
                    // Looped, unlike the success motion, so the lead keeps moving until the page
                    // changes.
                    again->PlayLead(ResultRules::RehearsalMotion("1_fail_1"), true);
                    again->LoopSupporting("4_fail_");
                    again->StartCoroutine(again->PlayAnimator(again->_failedAnimator, [callback] {
                        Tween::Tweens::DelayedCall(
                            END_SECONDS,
                            [callback] {
                                if (callback) callback();
                            },
                            true);
                    }));
                },
                true);
        });
    });
}

// Switches an animator on and waits for its state on layer 0 to play through once. The reference
// is taken by value and looked up again after each wait. If the animator is missing or destroyed
// on the way, onComplete still runs, so the sequence cannot hang on it.
Engine::Routine Self::PlayAnimator(Engine::ObjectRef<Engine::Animator> animator, Callback onComplete) {
    if (auto* live = animator.Get()) {
        live->GetGameObject()->SetActive(true);
        // The animator has just been activated and needs a frame before its state can be read.
        co_await Engine::NextFrame{};
        while (auto* playing = animator.Get()) {
            // normalizedTime counts runs of the state: in a clip of 2 seconds it is 0.5 after one
            // second and 1.0 at the end. A looping clip goes past 1.0, so this stops after its
            // first run too.
            if (playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
            co_await Engine::NextFrame{};
        }
    }
    if (onComplete) onComplete();
}

}  // namespace Page::Rehearsal
