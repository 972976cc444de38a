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

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

Engine::RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                             Vector2 size) {
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, int size,
                    Color color = Color::white()) {
    auto* go = GameObject::CreateUI(name, parent);
    Place(go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

template <class F>
GameObject* MenuButton(Engine::Transform* parent, const char* name, const char* text, Vector2 position,
                       TopController* top, F onClick) {
    auto* go = GameObject::CreateUI(name, parent);
    Place(go, {0.5f, 0}, {0.5f, 0}, position, {190, 52});
    go->AddComponent<Engine::Image>()->SetColor(Color{0.98f, 0.94f, 0.97f, 0.92f});
    auto* button = go->AddComponent<Engine::Button>();
    Label(go->GetTransform(), "Label", text, 21, Color{0.55f, 0.22f, 0.42f, 1});
    button->onClick.AddListener([self = Engine::ObjectRef<TopController>(top), onClick] {
        if (auto* live = self.Get()) (live->*onClick)();
    });
    return go;
}

constexpr float LOGO_TIME = 0.8f;
constexpr float WHITE_FADE_TIME = 0.6f;

// The logo grows in and fades in once, then stays.
AnimationController* LogoAnimation(GameObject& logo) {
    logo.AddComponent<Engine::CanvasGroup>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "TitleLogo";
    auto& layer = controller->AddLayer("Base");
    layer.AddState("In", LOGO_TIME)
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)))
        .AddTrack(
            Engine::AnimationTrack::Scale("", {{0.0f, {0.92f, 0.92f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddEvent(1.0f, AnimationController::END_EVENT)
        .AddTransition("Stay")
        .ExitTime(1.0f);
    layer.AddState("Stay", 1.0f, true);
    layer.defaultState = "In";
    logo.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return logo.AddComponent<AnimationController>();
}

void Build(GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    Place(&root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* top = root.AddComponent<TopController>();

    auto* background = GameObject::CreateUI("Background", root.GetTransform());
    Place(background, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    background->AddComponent<Engine::Image>()->SetColor(Color{0.93f, 0.71f, 0.80f, 1});
    auto* band = GameObject::CreateUI("Band", root.GetTransform());
    Place(band, {0, 0.5f}, {1, 0.5f}, {0, 110}, {0, 220});
    band->AddComponent<Engine::Image>()->SetColor(Color{1, 1, 1, 0.35f});

    auto* logo = GameObject::CreateUI("TopAnimation", root.GetTransform());
    Place(logo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {900, 200});
    Label(logo->GetTransform(), "Logo", "ロマンス カードゲーム", 56, Color{0.55f, 0.16f, 0.38f, 1});
    auto* subtitle = GameObject::CreateUI("Subtitle", logo->GetTransform());
    Place(subtitle, {0, 0}, {1, 0}, {0, -10}, {0, 40});
    Label(subtitle->GetTransform(), "Label", "Romance Card Game", 24, Color{0.55f, 0.16f, 0.38f, 0.8f});
    top->_topAnimation = LogoAnimation(*logo);

    auto* front = GameObject::CreateUI("FrontCanvas", root.GetTransform());
    Place(front, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    top->_frontCanvas = front;

    // The whole screen starts the game; the menu buttons lie above it.
    auto* start = GameObject::CreateUI("StartButton", front->GetTransform());
    Place(start, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    start->AddComponent<Engine::Image>()->SetColor(Color{1, 1, 1, 0});
    start->AddComponent<Engine::Button>()->onClick.AddListener(
        [self = Engine::ObjectRef<TopController>(top)] {
            if (auto* live = self.Get()) live->OnClickStart();
        });
    auto* tap = GameObject::CreateUI("TapToStart", front->GetTransform());
    Place(tap, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {600, 60});
    Label(tap->GetTransform(), "Label", "タップしてスタート", 32, Color::white());

    MenuButton(front->GetTransform(), "MigrationButton", "データ引き継ぎ", {-400, 60}, top,
               &TopController::OnClickMigration);
    MenuButton(front->GetTransform(), "ClearCacheButton", "キャッシュクリア", {-200, 60}, top,
               &TopController::OnClickClearCache);
    MenuButton(front->GetTransform(), "SupportButton", "お問い合わせ", {200, 60}, top,
               &TopController::OnClickSupport);
    MenuButton(front->GetTransform(), "InfoButton", "お知らせ", {400, 60}, top, &TopController::OnClickInfo);

    auto* version = GameObject::CreateUI("VersionText", front->GetTransform());
    Place(version, {1, 0}, {1, 0}, {-130, 18}, {240, 28});
    top->_verText = Label(version->GetTransform(), "Label", "", 18, Color{0.4f, 0.2f, 0.3f, 1});
    auto* id = GameObject::CreateUI("IdText", front->GetTransform());
    Place(id, {0, 0}, {0, 0}, {170, 18}, {320, 28});
    top->_idText = Label(id->GetTransform(), "Label", "", 18, Color{0.4f, 0.2f, 0.3f, 1});

    // Over everything: the white the start-up animation ends on, faded out once the music is in.
    auto* mask = GameObject::CreateUI("WhiteMask", root.GetTransform());
    Place(mask, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    mask->AddComponent<Engine::Image>()->SetColor(Color::white());
    mask->AddComponent<Engine::CanvasGroup>();
    auto fade = std::make_shared<Engine::AnimatorController>();
    fade->name = "TitleWhiteMask";
    fade->AddParameter("FadeOut", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = fade->AddLayer("Base");
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("FadeOut", WHITE_FADE_TIME)
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)))
        .AddEvent(1.0f, AnimationController::END_EVENT);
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
    const Page pages[] = {{"AgreementButton", "利用規約", -150.0f, &PolicyPopup::_agreementButton},
                          {"PrivacyButton", "プライバシーポリシー", 150.0f, &PolicyPopup::_privacyButton}};
    for (const auto& page : pages)
        policy->*page.button = TemplateParts::Button(root, page.name, {page.x, -50.0f}, {270.0f, 60.0f},
                                                     TemplateParts::PINK, page.label);
}

}  // namespace

void RegisterTopTemplates() {
    Engine::Templates::Register(TopController::PAGE, Build);
    Engine::Templates::Register(PolicyPopup::TEMPLATE, BuildPolicy);
    MigrationTopPopup::RegisterTemplates();
}

}  // namespace Page::Top
