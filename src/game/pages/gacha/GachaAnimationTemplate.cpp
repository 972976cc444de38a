/*
 * Builds the gacha draw's animated stage in code and the animator state machine that drives it.
 * RegisterGachaAnimationTemplate ties BuildGachaAnimation to a template name. The builder creates
 * the object tree, fills the references of the GachaAnimation component and attaches the
 * controller from GachaDirectionAnimator. Tree and controller meet only through strings: the
 * tracks address children by the names "Duel", "Rare" and "Card", and the states raise events by
 * name. A name changed on one side must be changed on the other.
 */
#include "pages/gacha/GachaAnimationTemplate.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "pages/gacha/GachaAnimation.h"
#include "pages/gacha/GachaAnimationScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Gacha {
namespace {

using Engine::AnimatorConditionMode;
using Engine::GameObject;
using namespace TemplateParts;

// Number of row figures built, named BattleChara0 to BattleChara4.
constexpr int FIGURES = 5;
// The draw's characters stand small in a row under the card, the duellists large either side of
// the stage, the revealed card's character beside it.
constexpr float ROW_SCALE = 0.5f;
constexpr float DUEL_SCALE = 1.0f;
constexpr float RARE_SCALE = 0.9f;

// One duel variant: the animator state's name and the events it raises, each with its time in that
// state.
struct Duel {
    const char* state;
    std::vector<std::pair<float, const char*>> events;
};

// Where a figure stands, feet at the centre; the figure comes from the base figure bundle.
GameObject* Figure(GameObject& parent, const std::string& name, const Place& place, float scale) {
    // Scales x and y alike and leaves z at 1, so the figure keeps its proportions.
    auto* figure = Rect(parent, name, place);
    figure->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    return figure;
}

// The duel's stage and the card's stage take turns: the card and its figure show from the first
// card on.
Engine::AnimatorState& Staged(Engine::AnimatorState& state, bool cards) {
    // The two Active tracks always hold opposite values, so a staged state shows either the duel
    // or the revealed card's figure, never both.
    state.AddTrack(Engine::AnimationTrack::Active("Duel", {{0.0f, !cards}}))
        .AddTrack(Engine::AnimationTrack::Active("Rare", {{0.0f, cards}}));
    // Before the first card the card is shrunk to nothing, not deactivated. CardIn adds no scale
    // track; the Motion states bring the card back from 0.2 to full size.
    if (!cards) state.AddTrack(Engine::AnimationTrack::Scale("Card", {{0.0f, {0.0f, 0.0f, 1.0f}}}));
    return state;
}

}  // namespace

// The states run Start, an optional duel, CardIn, one Motion state, Wait and End. End goes back to
// CardIn for another card or on to Done, so one pass from CardIn to End handles one card.
std::shared_ptr<Engine::AnimatorController> GachaDirectionAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "GachaDirection";
    using Type = Engine::AnimatorControllerParameterType;
    controller->AddParameter(GachaAnimation::EVENT, Type::Int);
    controller->AddParameter(GachaAnimation::MULTI, Type::Bool);
    controller->AddParameter(GachaAnimation::TAP, Type::Trigger);
    controller->AddParameter(GachaAnimation::RARITY, Type::Int);
    controller->AddParameter(GachaAnimation::IS_END, Type::Bool);
    auto& layer = controller->AddLayer("Base");
    // This reference is still used in the loop below, after more AddState calls, so the layer must
    // keep its states at stable addresses.
    auto& start = Staged(layer.AddState("Start", 0.3f), false);
    // An event value of 0 skips the duels and goes straight to the card.
    start.AddTransition("CardIn").ExitTime(1.0f).When(AnimatorConditionMode::Equals, GachaAnimation::EVENT,
                                                      0.0f);
    const Duel duels[] = {
        {"Duel1", {{0.0f, "eventWait"}, {0.3f, "event1"}, {0.7f, "event1Result"}}},
        {"Duel2", {{0.0f, "eventWait"}, {0.3f, "event2"}, {0.7f, "event2Result"}}},
        {"Duel3", {{0.0f, "eventWait"}, {0.6f, "event3Result"}}},
        {"Duel4", {{0.0f, "eventWait"}, {0.5f, "event4"}}},
        {"Duel5", {{0.0f, "eventWait"}, {0.5f, "event5"}}},
    };
    // Index i answers to event value i + 1: i = 0 gives event 1 and Duel1, i = 4 gives event 5 and
    // Duel5. The bound must match the length of duels, and a value outside 0 to 5 matches no
    // transition out of Start.
    for (int i = 0; i < 5; ++i) {
        start.AddTransition(duels[i].state)
            .ExitTime(1.0f)
            .When(AnimatorConditionMode::Equals, GachaAnimation::EVENT, static_cast<float>(i + 1));
        auto& duel = Staged(layer.AddState(duels[i].state, 1.5f), false);
        for (const auto& [time, name] : duels[i].events)
            duel.AddEvent(time, name);
        // Every duel rejoins the common path here, so the card part does not depend on which duel
        // was played.
        duel.AddTransition("CardIn").ExitTime(1.0f);
    }
    auto& in = Staged(layer.AddState("CardIn", 0.2f), true);
    // RareBranch is raised at the start of the state, while rarity is tested at its exit, so a
    // rarity set in between still decides the motion.
    in.AddEvent(0.0f, "RareBranch");
    // The tests go from strictest to none. Rarity 3 passes both 2.5 and 1.5 and must meet this one
    // first; 2 passes only the next, and 1 falls through to Motion1. The half values separate
    // whole rarities cleanly.
    in.AddTransition("Motion3").ExitTime(1.0f).When(AnimatorConditionMode::Greater, GachaAnimation::RARITY,
                                                    2.5f);
    in.AddTransition("Motion2").ExitTime(1.0f).When(AnimatorConditionMode::Greater, GachaAnimation::RARITY,
                                                    1.5f);
    in.AddTransition("Motion1").ExitTime(1.0f);
    for (const auto& [state, event, length] :
         {std::tuple{"Motion1", "MotionChage1", 0.4f}, std::tuple{"Motion2", "MotionChage2", 0.7f},
          std::tuple{"Motion3", "MotionChage3", 1.0f}}) {
        // Higher motions last longer but share the same growth track and the CardChange event.
        // They set no Active track and rely on the stage that CardIn left behind.
        layer.AddState(state, length)
            .AddTrack(Engine::AnimationTrack::Scale("Card",
                                                    {{0.0f, {0.2f, 0.2f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
            .AddEvent(0.0f, event)
            .AddEvent(0.5f, "CardChange")
            .AddTransition("Wait")
            .ExitTime(1.0f);
    }
    // This transition has a condition but no exit time, unlike the others, so the wait depends on
    // the tap and not on the state's length.
    layer.AddState("Wait", 1.0f, true)
        .AddTransition("End")
        .When(AnimatorConditionMode::If, GachaAnimation::TAP);
    auto& end = layer.AddState("End", 0.1f);
    // EndCheck is raised on entry and isEnd is read at the exit, which leaves the state's short
    // length for the flag to be set.
    end.AddEvent(0.0f, "EndCheck");
    end.AddTransition("Done").ExitTime(1.0f).When(AnimatorConditionMode::If, GachaAnimation::IS_END);
    // Without isEnd the machine loops back for the next card. This unconditional transition has to
    // stay behind the conditional one to Done.
    end.AddTransition("CardIn").ExitTime(1.0f);
    layer.AddState("Done", 1.0f, true);
    layer.defaultState = "Start";
    return controller;
}

void BuildGachaAnimation(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::BACKDROP);
    auto* page = root.AddComponent<GachaAnimationScene>();
    auto* direction = Box(root, "GachaAnimation", Stretch(), Palette::CLEAR);
    auto* animation = direction->AddComponent<GachaAnimation>();
    // Figures stand on the stage and take no taps: the whole screen is the tap area.
    for (int i = 0; i < FIGURES; ++i) {
        // The feet stand 200 units apart from x = 168, so the five figures land at 168, 368, 568,
        // 768 and 968. The zero size makes the rect a mere anchor point.
        auto* figure =
            Figure(*direction, "BattleChara" + std::to_string(i),
                   BottomLeft({168.0f + 200.0f * static_cast<float>(i), 24.0f}, {0.0f, 0.0f}), ROW_SCALE);
        // Row figures start hidden and are reached later through the BattleChara list, whose order
        // is the left-to-right order.
        figure->SetActive(false);
        animation->BattleChara.emplace_back(figure);
    }
    auto* duel = Rect(*direction, "Duel", Stretch());
    animation->EventMarrowL =
        Figure(*duel, "EventMarrowL", Centre({-280.0f, -190.0f}, {0.0f, 0.0f}), DUEL_SCALE);
    animation->EventMarrowR =
        Figure(*duel, "EventMarrowR", Centre({280.0f, -190.0f}, {0.0f, 0.0f}), DUEL_SCALE);
    auto* rare = Rect(*direction, "Rare", Stretch());
    animation->RareMarrow = Figure(*rare, "RareMarrow", Centre({-330.0f, -170.0f}, {0.0f, 0.0f}), RARE_SCALE);
    // Matches the Start state, whose track also keeps "Rare" off.
    rare->SetActive(false);
    auto* card = Box(*direction, "Card", Centre({0.0f, 40.0f}, {300.0f, 421.0f}), Palette::MIST);
    // The card is display only, so it must not catch presses.
    card->GetComponent<Engine::Image>()->raycastTarget = false;
    animation->Card = card->GetComponent<Engine::Image>();
    // The tap area covers the stage; only the skip control lies above it.
    auto* tap = Box(*direction, "TestTap", Stretch(), Palette::CLEAR);
    animation->testTap = tap->AddComponent<ButtonBase>();
    // Created after the tap area so that it lies on top of it; in the other order the tap area
    // would swallow the presses.
    animation->_skipButton = Button(*direction, "SkipButton", TopRight({-90.0f, -40.0f}, {140.0f, 50.0f}),
                                    Palette::PINK, "スキップ");
    auto* animator = direction->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(GachaDirectionAnimator());
    animation->anim = animator;
    // The finished subtree is switched off only once it is fully wired, then handed to the page as
    // its direction template.
    direction->SetActive(false);
    page->_directionTemplate = animation;
}

// Has to run before the template name is looked up, since this call is what links the name to the
// builder.
void RegisterGachaAnimationTemplate() {
    Engine::Templates::Register(std::string(GACHA_ANIMATION_TEMPLATE), BuildGachaAnimation);
}

}  // namespace Page::Gacha
