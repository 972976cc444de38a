/*
 * Loads the boot scene in a headless app and checks what later page changes rely on: the tagged
 * cameras, the content wrapper, the navigator and the engine-scene stack. The last part opens a
 * page through that navigator, so it needs the boot scene loaded first. The wrapper found by tag
 * near the start is the object the page must end up under.
 */
#include "scene/BootScene.h"

#include <gtest/gtest.h>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "UI/Camera.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneServices.h"

using namespace Zelvin::Game;
using namespace Zelvin::Game::Scene;

namespace {
class TopPage : public PrefabSceneRoot<> {};
}  // namespace

using BootSceneTest = TestSupport::HeadlessApp;

TEST_F(BootSceneTest, HoldsTheCamerasTheContentWrapperAndTheFramework) {
    BootScene::Register();
    Engine::SceneManager::LoadScene(BootScene::NAME);
    Step(2);
    auto* main = Engine::GameObject::FindWithTag(Engine::Camera::MAIN_CAMERA_TAG);
    // A failed ASSERT leaves the test here, which matters because the next line dereferences the
    // pointer.
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->GetComponent<Engine::Camera>()->orthographicSize, 5.68f);
    EXPECT_NE(Engine::GameObject::FindWithTag(BootScene::POPUP_CAMERA_TAG), nullptr);
    Engine::GameObject* wrapper = Engine::GameObject::FindWithTag(AppliSceneManager::CONTENT_WRAPPER_TAG);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_TRUE(AppliSceneManager::Exists());
    EXPECT_EQ(AppliSceneManager::Instance()->contentWrapper.Get(), wrapper);

    auto* controller = SceneManager::Instance()->sceneController();
    // The boot scene is the bottom of the engine-scene stack, and its root is registered.
    ASSERT_EQ(controller->sceneStack().count(), 1);
    EXPECT_EQ(controller->sceneStack().At(0)->sceneName, BootScene::NAME);
    EXPECT_TRUE(controller->IsExistsSceneRoot("initScene"));
    // A later boot root pushes nothing more.
    Engine::GameObject::Create("again")->AddComponent<BootSceneRoot>();
    EXPECT_EQ(controller->sceneStack().count(), 1);

    // A page opened by template lands under the wrapper.
    Engine::Templates::Register("page/top/Prefabs/MainContent",
                                [](Engine::GameObject& root) { root.AddComponent<TopPage>(); });
    auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
    param->changeSceneMask = "none";
    // The template has to be registered before this call, since the asset names it by path instead
    // of holding the builder.
    AppliSceneManager::Instance()->ChangePrefabScene(
        std::make_shared<Engine::TemplateAsset>("MainContent", "page/top/Prefabs/MainContent"),
        "page/top/Prefabs/MainContent", param);
    // The page change runs across frames, so the test steps until the manager reports no progress
    // and only then looks for the page.
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->isProgressing(); }));
    auto* page = Engine::FindObjectOfType<TopPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetTransform()->IsChildOf(wrapper->GetTransform()));
}
