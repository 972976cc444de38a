/*
 * Builds the widget tree of the beginner page in code and hands the parts to the
 * ChallengeBeginnerScene component on the same root. RegisterChallengeBeginnerTemplate files the
 * builder under the page's template name, and the registry then has what it needs to build the
 * page by that name. Each part is created under its parent first and then stored in the matching
 * field of the page. Goal, how-to and progress texts get no content here; just the fixed captions
 * do.
 */
#include "pages/challenge/ChallengeBeginnerTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "pages/challenge/ChallengeBeginnerScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::Challenge {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr float FIGURE_SCALE = 1.1f;
// The figure stands on the bottom centre of its area.
const Place FIGURE_AREA{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {250.0f, 100.0f}, {340.0f, 400.0f}};
// Serves as both the height of the reward row and the size given to the icons, so the two stay
// equal when it changes.
constexpr float REWARD_ICON = 80.0f;

// The step pictures ship with the page bundle; the template names them by step.
std::string StepPictureName(int step) {
    // Step 3 gives "beginner_step_3"; the number is not padded.
    return "beginner_step_" + std::to_string(step);
}

}  // namespace

void BuildChallengeBeginner(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ChallengeBeginnerScene>();
    // The page's own canvas: the figure is sorted one above it.
    page->_canvas = root.AddComponent<Engine::Canvas>();

    auto* area = Box(root, "SdCharaArea", FIGURE_AREA, Palette::VEIL);
    // The whole area is a button, so a tap anywhere on it counts as a tap on the figure.
    page->_sdCharaArea = area->AddComponent<ButtonBase>();
    page->_sdCharaScale = FIGURE_SCALE;

    auto* panel = Box(root, "StepPanel", BottomLeft({790.0f, 300.0f}, {640.0f, 420.0f}), Palette::PANEL);
    auto* picture =
        Box(*panel, "AchievedNumImage", TopLeft({90.0f, -60.0f}, {140.0f, 90.0f}), Palette::WHITE);
    page->_achievedNumImage = picture->GetComponent<Engine::Image>();
    // Steps count from 1 but the list from 0: "beginner_step_1" lands at index 0 and
    // "beginner_step_10" at index 9. Changing the start or the order shifts the pictures against
    // the steps.
    for (int step = 1; step <= BEGINNER_STEP_PICTURES; ++step)
        page->_achievedNumSpriteList.push_back(FlatSprite(Palette::ORANGE, StepPictureName(step)));
    page->_descriptionText = Label(*panel, "DescriptionText", TopLeft({400.0f, -60.0f}, {440.0f, 60.0f}),
                                   {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    page->_howToText = Label(*panel, "HowToText", TopLeft({320.0f, -140.0f}, {600.0f, 60.0f}),
                             {Size::BODY, Palette::INK_SOFT, Engine::TextAnchor::MiddleLeft});

    auto* bar = Box(*panel, "ProgressSlider", TopLeft({230.0f, -200.0f}, {420.0f, 18.0f}), Palette::MIST);
    auto* fill = Box(*bar, "Fill", Stretch(), Palette::PINK);
    page->_progressSlider = bar->AddComponent<Engine::Slider>();
    // The slider draws its value by resizing this rect, so the fill must exist as a child of the
    // bar before it is assigned.
    page->_progressSlider->fillRect = fill->GetTransform()->AsRect();
    // The bar only displays progress; left interactable, it could be dragged by the player.
    page->_progressSlider->SetInteractable(false);
    // The current number is right-aligned and the maximum left-aligned, with the slash between
    // them at the same height, so both numbers grow away from the slash when they gain digits.
    page->_progressNowNumText =
        Label(*panel, "ProgressNowNumText", TopLeft({490.0f, -200.0f}, {70.0f, 34.0f}),
              {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    Label(*panel, "Slash", TopLeft({535.0f, -200.0f}, {20.0f, 34.0f}), {Size::NUMBER, Palette::INK}, "/");
    page->_progressMaxNumText =
        Label(*panel, "ProgressMaxNumText", TopLeft({585.0f, -200.0f}, {70.0f, 34.0f}),
              {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleLeft});

    Label(*panel, "RewardCaption", TopLeft({80.0f, -270.0f}, {120.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "報酬");
    auto* rewards =
        Box(*panel, "RewardIconArea", TopLeft({330.0f, -280.0f}, {360.0f, REWARD_ICON}), Palette::CLEAR);
    Row(*rewards, 10.0f);
    page->_rewardIconArea = rewards->GetTransform();
    page->_rewardIconSize = REWARD_ICON;
    // Another page may have registered the icon template already, so it is registered here only
    // when absent; it has to be there before the next line instantiates it.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, root.GetTransform());
    // The instance is a pattern for copies and must not show itself. If instantiation fails, the
    // page's reference is simply left empty.
    if (icon) icon->GetGameObject()->SetActive(false);
    page->_rewardIconTemplate = icon;

    page->_challengeButton = Button(*panel, "ChallengeButton", BottomCentre({0.0f, 50.0f}, {260.0f, 64.0f}),
                                    Palette::ORANGE, "挑戦する");
    // Same place and size as the challenge button. It starts inactive so that the two do not
    // overlap before a step is shown.
    page->_receiveButton = Button(*panel, "ReceiveButton", BottomCentre({0.0f, 50.0f}, {260.0f, 64.0f}),
                                  Palette::PINK, "受け取る");
    page->_receiveButton->GetGameObject()->SetActive(false);
    Label(*area, "Hint", BottomCentre({0.0f, 20.0f}, {300.0f, 30.0f}), {Size::SMALL, Palette::HINT},
          "タップで話しかける");
}

void RegisterChallengeBeginnerTemplate() {
    Engine::Templates::Register(std::string(CHALLENGE_BEGINNER_TEMPLATE), BuildChallengeBeginner);
}

}  // namespace Page::Challenge
