/*
 * Builds the love-story popup's object tree in code and wires its parts into the references that
 * LoveStoryPopup plays through. The effect, the opening and the title line all get their animation
 * from FadeIn, which leaves them inactive and transparent. Nothing plays until Initialize is
 * called on the popup.
 */
#include "ui/story/LoveStoryPopupTemplate.h"

#include <memory>
#include <string>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "scene/AnimationController.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/story/LoveStoryPopup.h"

namespace Components {

namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// One state that fades its object's group in over `seconds`, ending with the end event when
// `reportsEnd`.
AnimationController* FadeIn(GameObject& go, const char* name, float seconds, bool reportsEnd) {
    // Matches the curve's first key; alpha then reaches 1 at key 0.6 and holds there up to the end
    // event at 1.0.
    go.AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = name;
    auto& layer = controller->AddLayer("Base");
    auto& state = layer.AddState("Open", seconds)
                      .AddTrack(Engine::UITracks::CanvasGroupAlpha(
                          "", Engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 1.0f}, {1.0f, 1.0f}})));
    // The opening and the title line ask for this event, and they are the two that the popup
    // starts with a callback; the effect is started with an empty one.
    if (reportsEnd) state.AddEvent(1.0f, AnimationController::END_EVENT);
    layer.defaultState = "Open";
    go.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* animation = go.AddComponent<AnimationController>();
    go.SetActive(false);
    return animation;
}

}  // namespace

LoveStoryPopup* BuildLoveStoryPopup(GameObject& parent) {
    auto* root = Box(parent, "LoveStoryPopup", Stretch(), Palette::DIM);
    auto* popup = root->AddComponent<LoveStoryPopup>();

    auto* effect = Box(*root, "Effect", Stretch(), Palette::VEIL);
    popup->_effectAnimation = FadeIn(*effect, "LoveStoryEffect", LOVE_STORY_OPEN_TIME, false);

    auto* opening = Rect(*root, "Opening", Stretch());
    popup->_animationController = FadeIn(*opening, "LoveStoryOpen", LOVE_STORY_OPEN_TIME, true);
    // A child of Opening, so the picture fades in with that object's group.
    auto* member = Box(*opening, "MemberImage", Centre({0.0f, 40.0f}, {340.0f, 510.0f}), Palette::MIST);
    popup->_memberImage = member->GetComponent<Engine::Image>();

    auto* area = Rect(*root, "TitleArea", Stretch());
    // Stays empty here: OnOpened clones the title line into it and copies the anchored position
    // from the template, which sits beside it under the root.
    popup->_titleArea = area->GetTransform();
    auto* line = Box(*root, "StoryTitleLine", BottomCentre({0.0f, 110.0f}, {900.0f, 80.0f}), Palette::PANEL);
    auto* title = line->AddComponent<StoryTitleLine>();
    title->_titleText = Label(*line, "Title", Stretch(), {Size::LARGE, Palette::PINK});
    title->_animationController = FadeIn(*line, "StoryTitleLine", LOVE_STORY_TITLE_TIME, true);
    // The prefab is a live, inactive object inside the popup's own tree, so it goes when the popup
    // is destroyed.
    popup->_titlePrefab = title;
    return popup;
}

void RegisterLoveStoryPopupTemplate() {
    Engine::Templates::Register(std::string(LOVE_STORY_POPUP_TEMPLATE), [](GameObject& root) {
        UiRoot(root);
        // The popup becomes a child of the given root, so the LoveStoryPopup component must be
        // sought below the root. Finish destroys that child, not the root.
        BuildLoveStoryPopup(root);
    });
}

}  // namespace Components
