/*
 * Builds the popup templates in code and registers each under a string key, from which
 * Engine::Instantiate makes copies. All three windows start from BuildWindow, which lays out the
 * objects, adds the popup component, stores the parts in its fields and attaches the animator. The
 * full-size and tabbed builders then change the finished window through those same fields.
 * CreateTextBody makes a body on demand and can trigger the registration itself.
 */
#include "ui/PopupTemplates.h"

#include <memory>
#include <string>

#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTabButton.h"
#include "ui/TemplateParts.h"
#include "ui/TextBase.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Stretch;
using TemplateParts::UiRoot;

constexpr float OPEN_TIME = 0.2f;
constexpr float CLOSE_TIME = 0.15f;

// The frame, dim background, title, body container and button row every popup has.
template <class P>
P* BuildWindow(GameObject& root) {
    // P must offer the fields filled below and the trigger, state and event names that the
    // animator uses.
    UiRoot(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    root.AddComponent<Engine::CanvasGroup>();
    auto* dim = Stretch(root, "Dim");
    dim->AddComponent<Engine::Image>()->SetColor(Palette::DIM);

    const Vector2 centre{0.5f, 0.5f};
    auto* frame = Child(root, "Frame", centre, centre, {0.0f, 0.0f},
                        PopupTypes::DefaultSizeList()[PopupTypes::Size::S]);
    frame->AddComponent<Engine::Image>()->SetColor(Palette::POPUP_FRAME);
    auto* bar = Child(*frame, "TitleBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -36.0f}, {0.0f, 72.0f});
    bar->AddComponent<Engine::Image>()->SetColor(Palette::POPUP_BAR);
    auto* title = Child(*bar, "Title", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-40.0f, 0.0f});
    auto* titleText = Label(*title, 28, Color::white(), Engine::TextAnchor::MiddleCenter);
    // The negative size is a margin. With a centred pivot the body stays 30 in from each side, 96
    // below the frame's top and 136 above its bottom, clear of the 72-high title bar and of the
    // button row, which reaches up to 100.
    auto* body = Child(*frame, "Body", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 20.0f}, {-60.0f, -232.0f});

    auto* row = Child(*frame, "Buttons", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 62.0f}, {-80.0f, 76.0f});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 40.0f;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    // The layout places the slots but leaves their 240 x 72 size alone; three of them with two
    // gaps take 3 * 240 + 2 * 40 = 800.
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;

    auto* popup = root.AddComponent<P>();
    for (int i = 0; i < PopupTemplates::BUTTON_SLOTS; ++i) {
        auto* slot = Child(*row, "Button" + std::to_string(i), centre, centre, {0.0f, 0.0f}, {240.0f, 72.0f});
        slot->AddComponent<Engine::Image>()->SetColor(Palette::PINK);
        auto* labelGo = Stretch(*slot, "Label");
        Label(*labelGo, 21, Color::white(), Engine::TextAnchor::MiddleCenter);
        auto* label = labelGo->AddComponent<TextBase>();
        label->colorType = Config::ColorType::White;
        auto* button = slot->AddComponent<ButtonBase>();
        button->textObject = label;
        popup->buttonList.emplace_back(button);
        // Slots start hidden, so whatever fills the popup must switch on the ones it uses.
        slot->SetActive(false);
    }
    popup->popupObject = frame;
    popup->titleText = titleText;
    popup->bodyObject = body;
    popup->buttons = layout;
    for (auto type :
         {PopupTypes::ButtonImageTypes::OK_M, PopupTypes::ButtonImageTypes::OK_L,
          PopupTypes::ButtonImageTypes::CANCEL_M, PopupTypes::ButtonImageTypes::CANCEL_L,
          PopupTypes::ButtonImageTypes::OTHER_BLACK_M, PopupTypes::ButtonImageTypes::OTHER_BLACK_L}) {
        popup->buttonImageInfos.push_back({type, nullptr, nullptr});
    }

    // Grows in, shrinks and fades out on "hide"; the ends call the popup back.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "Popup";
    controller->AddParameter(P::HIDE_TRIGGER, Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    // Track and event times are fractions of the state's length: 1.0 is 0.2 seconds after opening.
    // The track finds the frame by its object name, so the two must be renamed together.
    layer.AddState(P::OPEN_STATE, OPEN_TIME)
        .AddTrack(Engine::AnimationTrack::Scale("Frame",
                                                {{0.0f, {0.85f, 0.85f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddEvent(1.0f, P::OPEN_FINISH_EVENT);
    layer.AddState("idle", 1.0f, true);
    // front() is the open state because it was added first; a state added ahead of it would get
    // this transition instead.
    layer.states.front().AddTransition("idle").ExitTime(1.0f);
    layer.AddState("hide", CLOSE_TIME)
        .AddTrack(Engine::AnimationTrack::Scale("Frame",
                                                {{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {0.85f, 0.85f, 1.0f}}}))
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)))
        .AddEvent(1.0f, P::CLOSE_FINISH_EVENT);
    // Hide can be reached from any state, so a popup can close while it is still growing in. With
    // canTransitionToSelf off, a second trigger during hide does not restart it.
    layer.AddAnyStateTransition("hide")
        .When(Engine::AnimatorConditionMode::If, P::HIDE_TRIGGER)
        .canTransitionToSelf = false;
    layer.defaultState = P::OPEN_STATE;
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return popup;
}

void BuildPopup(GameObject& root) {
    BuildWindow<Popup>(root);
}

void BuildPopupFull(GameObject& root) {
    auto* popup = BuildWindow<Popup>(root);
    popup->sizeList = PopupTypes::FullSizeList();
    // BuildWindow has already sized the frame from the default list, so changing sizeList alone
    // would leave it at the old size.
    if (auto* frame = popup->popupObject.Get())
        frame->GetTransform()->AsRect()->SetSizeDelta(popup->sizeList[PopupTypes::Size::S]);
}

void BuildPopupTab(GameObject& root) {
    auto* popup = BuildWindow<PopupTab>(root);
    auto* frame = popup->popupObject.Get();
    // The tabs take the strip of the title bar, 64 high on the same centre line as the bar's 72,
    // so the bar is switched off below.
    auto* tabs = Child(*frame, "Tabs", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -36.0f}, {-40.0f, 64.0f});
    auto* layout = tabs->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 8.0f;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    auto* tab = Child(*tabs, "Tab", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 56.0f});
    tab->AddComponent<Engine::Image>()->SetColor(Palette::TAB_OFF);
    auto* active = Stretch(*tab, "Active");
    active->AddComponent<Engine::Image>()->SetColor(Palette::PINK);
    auto* labelGo = Stretch(*tab, "Label");
    auto* label = Label(*labelGo, 22, Color::black(), Engine::TextAnchor::MiddleCenter);
    tab->AddComponent<ButtonBase>();
    // popupTab stays unset on the template, so a tab made from it must be given its popup before
    // its clicks lead anywhere.
    auto* tabButton = tab->AddComponent<Components::PopupTabButton>();
    tabButton->title = label;
    auto* memory = tab->AddComponent<Components::MemoryButton>();
    memory->_text = label;
    memory->_activeImage = active;
    popup->tabParent = tabs;
    popup->tabObject = tab;
    if (auto* bar = frame->GetTransform()->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
}

void BuildTextBody(GameObject& root) {
    UiRoot(root);
    auto* text = Label(root, 24, Palette::INK_DARK, Engine::TextAnchor::MiddleCenter);
    (void)text;
}

}  // namespace

void PopupTemplates::Register() {
    Engine::Templates::Register(std::string(POPUP), BuildPopup);
    Engine::Templates::Register(std::string(POPUP_FULL), BuildPopupFull);
    Engine::Templates::Register(std::string(POPUP_TAB), BuildPopupTab);
    Engine::Templates::Register(std::string(TEXT_BODY), BuildTextBody);
}

Engine::GameObject* PopupTemplates::CreateTextBody(const std::string_view text, Engine::Transform* parent) {
    // Register adds all four templates, so this one key stands for the whole set.
    if (!Engine::Templates::Contains(TEXT_BODY)) Register();
    auto* body = Engine::Instantiate(TEXT_BODY, parent);
    if (auto* label = body->GetComponent<Engine::Text>()) label->SetText(std::string(text));
    return body;
}
