/*
 * Builds the object tree of the character choice in code: a pale root with the page controller, a
 * switched-off pager, and over it a dim layer holding the card and its picture. The layer carries
 * an animator and an AnimationController side by side. The animator's last event has the name that
 * controller listens for, so the end of the reveal reaches whoever started it.
 */
#include "pages/tutorial/TutorialGallanSelectTemplate.h"

#include <memory>

#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "pages/tutorial/TutorialGallanSelectController.h"
#include "scene/AnimationController.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/gallan/GallanProfileController.h"

namespace Page::Gacha {

namespace {

using Engine::GameObject;
using namespace TemplateParts;

constexpr Engine::Vector2 CARD_SIZE{320.0f, 450.0f};

// The default state fades the dim in and grows the card to its size, then reports its end.
std::shared_ptr<Engine::AnimatorController> RevealAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "TutorialGallanSelectReward";
    auto& layer = controller->AddLayer("Base");
    // The card overshoots before it settles: at scale 1.08 its 320 by 450 frame is 345.6 by 486,
    // then it returns to 1.0.
    layer.AddState("Reveal", REWARD_REVEAL_SECONDS)
        .AddTrack(Engine::UITracks::CanvasGroupAlpha(
            "", Engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}})))
        .AddTrack(Engine::AnimationTrack::Scale(
            "Card", {{0.0f, {0.2f, 0.2f, 1.0f}}, {0.7f, {1.08f, 1.08f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddEvent(1.0f, AnimationController::END_EVENT)
        .AddTransition("Shown")
        .ExitTime(1.0f);
    layer.AddState("Shown", 1.0f, true);
    layer.defaultState = "Reveal";
    return controller;
}

}  // namespace

void BuildTutorialGallanSelect(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<TutorialGallanSelectController>();
    if (auto* pager =
            Engine::Instantiate(Components::GallanProfileController::TEMPLATE, root.GetTransform())) {
        // Stays inactive because the page uses it as a template to copy from, not as the pager on
        // show.
        pager->SetActive(false);
        page->_pagePrefab = pager;
    }
    auto* reward = Box(root, "RewardAnimation", Stretch(), Palette::DIM);
    // Matches the first key of the alpha curve, so the layer does not flash up before the
    // animation's first step.
    reward->AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto* card = Box(*reward, "Card", Centre({0.0f, 0.0f}, CARD_SIZE), Palette::POPUP_FRAME);
    auto* member = Box(*card, "Member", Stretch({-12.0f, -12.0f}), Palette::WHITE);
    page->_member = member->GetComponent<Engine::Image>();
    reward->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(RevealAnimator());
    // Its Awake looks for an Animator on the same object and binds nothing without one, so the
    // animator is added first.
    page->_rewardAnimation = reward->AddComponent<AnimationController>();
    // AnimationStart switches the layer on again when the reveal is wanted.
    reward->SetActive(false);
}

}  // namespace Page::Gacha
