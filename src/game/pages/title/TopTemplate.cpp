/*
 * Builds the title page's object tree in code and registers the builders under template names.
 * Build adds the TopController first, then stores the labels, the front layer and the two
 * animations in its fields as their objects are made. Children are added from back to front, so
 * the order of the calls decides what covers what. The click listeners hold an ObjectRef to the
 * controller and do nothing once the page is gone. The logo and the white mask each get their own
 * animator, whose END_EVENT marks the end of the movement.
 */
#include "pages/title/TopTemplate.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/title/MigrationTopPopup.h"
#include "pages/title/PolicyPopup.h"
#include "pages/title/TopController.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"

namespace Page::Top {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace Parts = TemplateParts;
using Parts::Place;

// A stretched label filling `parent`, like every text of this page.
Engine::Text* Fill(GameObject& parent, const char* name, const std::string& text, Parts::TextStyle style) {
    return Parts::Label(parent, name, Parts::Stretch(), style, text);
}

// `onClick` is a pointer to a TopController method, applied with `->*` at the tap, so one helper
// serves buttons with different actions.
template <class F>
void MenuButton(GameObject& parent, const char* name, const char* text, Vector2 position, TopController* top,
                F onClick) {
    auto* button = Parts::Button(parent, name, Parts::BottomCentre(position, {190, 52}),
                                 Palette::TITLE_BUTTON, text, {21, Palette::TITLE_BUTTON_INK});
    button->onClick.AddListener([self = Engine::ObjectRef<TopController>(top), onClick] {
        if (auto* live = self.Get()) (live->*onClick)();
    });
}

// Lengths of the two animated states. Curve keys, events and exit times run from 0 to 1 as
// fractions of the state, so changing a length here needs no change to the tracks.
constexpr float LOGO_TIME = 0.8f;
constexpr float WHITE_FADE_TIME = 0.6f;

// The logo grows in and fades in once, then stays.
AnimationController* LogoAnimation(GameObject& logo) {
    // The alpha track drives this group, which fades the logo text and the subtitle below it
    // together.
    logo.AddComponent<Engine::CanvasGroup>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "TitleLogo";
    auto& layer = controller->AddLayer("Base");
    // With a linear curve the alpha is 0.5 after 0.4 of the 0.8 seconds. The end event sits at
    // 1.0, the same point at which the state leaves for "Stay".
    layer.AddState("In", LOGO_TIME)
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)))
        .AddTrack(
            Engine::AnimationTrack::Scale("", {{0.0f, {0.92f, 0.92f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddEvent(1.0f, AnimationController::END_EVENT)
        .AddTransition("Stay")
        .ExitTime(1.0f);
    // Loops without tracks or events, so END_EVENT is sent by "In" alone and does not repeat while
    // the logo stands.
    layer.AddState("Stay", 1.0f, true);
    layer.defaultState = "In";
    logo.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return logo.AddComponent<AnimationController>();
}

void Build(GameObject& root) {
    Parts::Root(root);
    auto* top = root.AddComponent<TopController>();

    Parts::Box(root, "Background", Parts::Stretch(), Palette::TITLE_BACK);
    // Anchored to both sides at half height: the full width, 220 high, its centre 110 above the
    // middle. It thus reaches from the middle line up to 220, and the logo (20 to 220) lies inside
    // it.
    Parts::Box(root, "Band", Place{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 110}, {0, 220}},
               Palette::TITLE_BAND);

    auto* logo = Parts::Rect(root, "TopAnimation", Parts::Centre({0, 120}, {900, 200}));
    Fill(*logo, "Logo", "ロマンス カードゲーム", {56, Palette::TITLE_LOGO});
    // Tied to the logo's bottom edge and centred 10 below it, so it follows the logo when that
    // scales.
    auto* subtitle = Parts::Rect(*logo, "Subtitle", Place{{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, -10}, {0, 40}});
    Fill(*subtitle, "Label", "Romance Card Game", {24, Palette::TITLE_SUBTITLE});
    top->_topAnimation = LogoAnimation(*logo);

    // The start area, the menu and both notes are children of this one object, so switching it off
    // takes them all away together.
    auto* front = Parts::Rect(root, "FrontCanvas", Parts::Stretch());
    top->_frontCanvas = front;

    // The whole screen starts the game; the menu buttons lie above it.
    auto* start = Parts::Box(*front, "StartButton", Parts::Stretch(), Palette::CLEAR);
    start->AddComponent<Engine::Button>()->onClick.AddListener(
        [self = Engine::ObjectRef<TopController>(top)] {
            if (auto* live = self.Get()) live->OnClickStart();
        });
    auto* tap = Parts::Rect(*front, "TapToStart", Parts::Centre({0, -80}, {600, 60}));
    Fill(*tap, "Label", "タップしてスタート", {32, Palette::WHITE});

    struct Entry {
        const char* name;
        const char* label;
        float x;
        void (TopController::*onClick)();
    };
    // The buttons are 190 wide and 200 apart, which leaves 10 between neighbours: -400 covers -495
    // to -305, and the next one starts at -295. The two middle ones leave 210 free.
    const Entry menu[] = {{"MigrationButton", "データ引き継ぎ", -400, &TopController::OnClickMigration},
                          {"ClearCacheButton", "キャッシュクリア", -200, &TopController::OnClickClearCache},
                          {"SupportButton", "お問い合わせ", 200, &TopController::OnClickSupport},
                          {"InfoButton", "お知らせ", 400, &TopController::OnClickInfo}};
    for (const auto& entry : menu)
        MenuButton(*front, entry.name, entry.label, {entry.x, 60}, top, entry.onClick);

    // Both notes start without text and are filled through the controller's fields. The offsets
    // are half the width plus a margin of 10: 240 / 2 + 10 = 130 here, 320 / 2 + 10 = 170 for the
    // id.
    auto* version = Parts::Rect(*front, "VersionText", Parts::BottomRight({-130, 18}, {240, 28}));
    top->_verText = Fill(*version, "Label", "", {18, Palette::TITLE_NOTE});
    auto* id = Parts::Rect(*front, "IdText", Parts::BottomLeft({170, 18}, {320, 28}));
    top->_idText = Fill(*id, "Label", "", {18, Palette::TITLE_NOTE});

    // Over everything: the white the start-up animation ends on, faded out once the music is in.
    auto* mask = Parts::Box(root, "WhiteMask", Parts::Stretch(), Palette::WHITE);
    mask->AddComponent<Engine::CanvasGroup>();
    auto fade = std::make_shared<Engine::AnimatorController>();
    fade->name = "TitleWhiteMask";
    // The trigger shares its name with the state it starts; the transition's condition below must
    // use the same spelling as this parameter.
    fade->AddParameter("FadeOut", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = fade->AddLayer("Base");
    // Has no alpha track, so the mask stays fully white until the trigger is set.
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("FadeOut", WHITE_FADE_TIME)
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)))
        .AddEvent(1.0f, AnimationController::END_EVENT);
    // Without the ban on self-transitions, a second trigger during the fade would start it again
    // and turn the screen white once more.
    layer.AddAnyStateTransition("FadeOut")
        .When(Engine::AnimatorConditionMode::If, "FadeOut")
        .canTransitionToSelf = false;
    layer.defaultState = "Idle";
    mask->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(fade);
    top->whiteMask = mask->AddComponent<AnimationController>();
}

// The request to accept, and a button for each page it names.
void BuildPolicy(GameObject& root) {
    TemplateParts::Root(root, {680.0f, 260.0f});
    auto* policy = root.AddComponent<PolicyPopup>();
    TemplateParts::Label(root, "Text", {0.0f, 60.0f}, {660.0f, 100.0f}, 22, TemplateParts::INK,
                         "ご利用の前に利用規約とプライバシーポリシーをお読みください。");
    struct Page {
        const char* name;
        const char* label;
        float x;
        Engine::ObjectRef<ButtonBase> PolicyPopup::*button;
    };
    // Each entry names the PolicyPopup field that receives its button; `policy->*page.button`
    // below assigns through that pointer to member.
    const Page pages[] = {{"AgreementButton", "利用規約", -150.0f, &PolicyPopup::_agreementButton},
                          {"PrivacyButton", "プライバシーポリシー", 150.0f, &PolicyPopup::_privacyButton}};
    for (const auto& page : pages)
        policy->*page.button = TemplateParts::Button(root, page.name, {page.x, -50.0f}, {270.0f, 60.0f},
                                                     TemplateParts::PINK, page.label);
}

}  // namespace

// Has to run before one of these templates is instantiated, since they are looked up by these
// names.
void RegisterTopTemplates() {
    Engine::Templates::Register(TopController::PAGE, Build);
    Engine::Templates::Register(PolicyPopup::TEMPLATE, BuildPolicy);
    MigrationTopPopup::RegisterTemplates();
}

}  // namespace Page::Top
