#include "scene/AnimationController.h"

#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "HeadlessApp.h"

using AnimationControllerTest = TestSupport::HeadlessApp;

TEST_F(AnimationControllerTest, EndRunsTheCallbackOncePerStartAndHidesWhenAsked) {
    auto* go = Engine::GameObject::Create("cutin");
    go->SetActive(false);
    auto* controller = go->AddComponent<AnimationController>();
    int ends = 0;
    controller->AnimationStart([&ends] { ++ends; }, true, false);
    EXPECT_TRUE(go->activeSelf());
    controller->AnimationEnd();
    controller->AnimationEnd();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(go->activeSelf());

    // A new start replaces the pending callback.
    int first = 0, second = 0;
    controller->AnimationStart([&first] { ++first; }, false, false);
    controller->AnimationStart([&second] { ++second; }, false, false);
    controller->AnimationEnd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(AnimationControllerTest, MenuWithoutATemplateIsNotBuiltEmpty) {
    EXPECT_EQ(Menu::Instance(), nullptr);
    auto* go = Engine::GameObject::Create("Menu");
    auto* menu = go->AddComponent<Menu>();
    EXPECT_EQ(Menu::Instance(), menu);
    menu->Show();  // no controller wired: nothing happens
    menu->SetVisible(false);
    EXPECT_FALSE(go->activeSelf());
}
