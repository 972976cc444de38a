/*
 * Boots the app and opens the title page once AC::InitializeApp reports that it is done. It also
 * builds the splash in code: a white canvas with a logo, and an animator that stays in "Wait"
 * until the "Show" trigger is set. The notification service of the boot scene is started here too,
 * by a component of its own.
 */
#include "startup/AppliInitializer.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Notifications/LocalNotifications.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/CanvasScaler.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "scene/AnimationController.h"
#include "scene/AppliSceneManager.h"
#include "scene/ChangeSceneBaseParam.h"
#include "ui/Palette.h"

void AppliInitializer::Start() {
    Engine::ObjectRef<AppliInitializer> self(this);
    // The callback can come after the boot scene has gone, so the component is looked up again
    // before topPrefab is read.
    AC::InitializeApp([self] {
        auto* live = self.Get();
        if (!live || !live->topPrefab) return;
        auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
        param->changeSceneMask = "none";
        AppliSceneManager::Instance()->ChangePrefabScene(live->topPrefab, TOP_PAGE, param);
    });
}

Engine::GameObject* AppliInitializer::AddStartUpAnimation() {
    constexpr float SHOW_TIME = 1.6f;
    // Above the pages, below popups and the loading indicator.
    constexpr int SORTING_ORDER = 1500;
    auto* go = Engine::GameObject::CreateUI("StartUpAnimation");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    go->AddComponent<Engine::CanvasScaler>();
    // This white image sits on the root, outside the logo's CanvasGroup, so the fade below changes
    // the logo alone.
    go->AddComponent<Engine::Image>()->SetColor(Engine::Color::white());
    auto* logo = Engine::GameObject::CreateUI("Logo", go->GetTransform());
    auto* rect = logo->GetTransform()->AsRect();
    // Anchors at opposite corners with no size delta stretch the logo over its whole parent.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* text = logo->AddComponent<Engine::Text>();
    text->SetText("Romance Card Game");
    text->fontSize = 40;
    text->alignment = Engine::TextAnchor::MiddleCenter;
    text->SetColor(Palette::TITLE_LOGO);
    auto* group = logo->AddComponent<Engine::CanvasGroup>();
    // Transparent from the start, so the logo stays unseen while the animator waits.
    group->alpha = 0.0f;

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "StartUpAnimation";
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Wait", 1.0f, true);
    // The track finds its target by the child's name, so "Logo" must match the object created
    // above. Alpha reaches 1 at key 0.3, holds until 0.75 and is back to 0 at 1.0, the position of
    // the end event.
    layer.AddState("Show", SHOW_TIME)
        .AddTrack(Engine::UITracks::CanvasGroupAlpha(
            "Logo", Engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}})))
        .AddEvent(1.0f, AnimationController::END_EVENT);
    // Setting the trigger again while "Show" plays does not restart it.
    layer.AddAnyStateTransition("Show").When(Engine::AnimatorConditionMode::If, "Show").canTransitionToSelf =
        false;
    layer.defaultState = "Wait";
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    go->AddComponent<AnimationController>();
    return go;
}

void AppliNotification::Start() {
    Platform::Notifications::LocalNotifications::Instance().Initialize(true, 0, false);
}
