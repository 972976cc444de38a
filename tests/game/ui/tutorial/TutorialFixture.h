/*
 * Gives each test an initialised tutorial overlay above a page of three buttons, with figures and
 * tables made in memory. The camera, the motion table and the bundle loader are set up before the
 * overlay is instantiated, since it draws and loads through them. A test writes rows with Row and
 * Focus, stores them with Put, hands the id to the manager, then steps and taps. Hooks that
 * outlast one test, such as the loader and the sorting layers, are undone in TearDown.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Input/Input.h"
#include "MasterDataFixture.h"
#include "PageTest.h"
#include "Skeleton/SkeletonAnimation.h"
#include "TutorialDriver.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/InputSimulator.h"
#include "UI/MeshRenderer.h"
#include "UI/SortingLayer.h"
#include "app/AC.h"
#include "masterdata/records/DTOSdMotion.h"
#include "masterdata/records/DTOTutorialTalk.h"
#include "media/MarrowGenerator.h"
#include "scene/BootScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/tutorial/TutorialCharacterController.h"
#include "ui/tutorial/TutorialFocusController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialMessageController.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace TutorialTest {

using Components::Tutorial::FocusType;
using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Talk = DTO::DTOTutorialTalk;

// Motions of the common table, as the dev figure names them (each one second long).
inline constexpr int ENTRY = 3;
inline constexpr int WALK = 2;

// The overlay over a small page of three buttons in a row, on a canvas drawn through the main
// camera as the client draws pages; figures come from the dev figure with one colour per
// character, a character in `failingCharas` has no texture.
class TutorialFixture : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        AC::DeclareSortingLayers();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = Zelvin::Game::Scene::BootScene::MAIN_CAMERA_SIZE;
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        // The ids here are the values of WALK and ENTRY; the constants and this table must change
        // together.
        master.Put<DTO::DTOSdMotion>("sd/commonmotion", {{.id = 1, .alias = "tutorial_idle"},
                                                         {.id = 2, .alias = "tutorial_walk"},
                                                         {.id = 3, .alias = "tutorial_entry"}});
        // Installs the loader before the overlay exists, so no figure request can go past it.
        InstallFigures();
        BuildPage();
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        manager = overlay->GetComponent<TutorialManager>();
        ASSERT_EQ(TutorialManager::Instance(), manager);
        bool ready = false;
        manager->Initialize([&] { ready = true; });
        ASSERT_TRUE(RunUntil([&] { return ready; }, 10));
        Step();
    }
    void TearDown() override {
        // Asks for the live instance rather than using `overlay`, which dangles in a test that
        // destroyed the overlay itself.
        if (auto* live = TutorialManager::Instance()) Engine::Object::Destroy(live->GetGameObject());
        Step();
        // A test that stopped early on a failed assertion may have left the application paused.
        Engine::Application::SetPaused(false);
        // The loader captures this fixture, so it must be dropped before the fixture goes away.
        MarrowGenerator::SetBundleLoader({});
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::SortingLayer::Reset();
        PageTest::TearDown();
    }

    void InstallFigures() {
        std::ifstream file(std::string(PAGES_CONTENT_SOURCE) + "/figures/sd_figure.json", std::ios::binary);
        const std::vector<std::uint8_t> json{std::istreambuf_iterator<char>(file), {}};
        Engine::AssetBundleBuilder skeleton("partial/marrow/skeleton_data_asset/quest_sda_1");
        skeleton.AddSkeletonData("quest_sda_1", json);
        // Stored under its name up front, so Bundle() returns the skeleton instead of making a
        // coloured texture for it.
        bundles["partial/marrow/skeleton_data_asset/quest_sda_1"] =
            Engine::AssetBundle::LoadFromMemory(skeleton.Build().Value());
        MarrowGenerator::SetBundleLoader(
            [this](const std::vector<std::string>& names, auto onFinish, auto onError) {
                MarrowGenerator::Bundles found;
                for (const auto& n : names) {
                    // Noted before the failure check, so a request that fails is counted too.
                    requested.push_back(n);
                    for (int chara : failingCharas)
                        if (n == CharaTexture(chara)) return onError("Error404: " + n);
                    found[n] = Bundle(n);
                }
                onFinish(found);
            });
    }
    static std::string CharaTexture(int chara) {
        return AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, chara, 1,
                                    Zelvin::Game::EnumList::QuestType::NONE);
    }
    // The one colour of the texture bundle `name`.
    static Engine::Color32 Colour(const std::string& name) {
        // Each channel is 80 plus a remainder below 170, so it lies between 80 and 249: it fits a
        // byte and is never near black, which keeps dimming visible. The same name gives the same
        // colour throughout a run, so tests can work out the expected pixel from the path alone.
        const auto hash = std::hash<std::string>{}(name);
        return {static_cast<std::uint8_t>(80 + hash % 170), static_cast<std::uint8_t>(80 + (hash >> 8) % 170),
                static_cast<std::uint8_t>(80 + (hash >> 16) % 170), 255};
    }
    std::shared_ptr<Engine::AssetBundle> Bundle(const std::string& name) {
        // A name is built once; later requests share the bundle.
        if (auto it = bundles.find(name); it != bundles.end()) return it->second;
        const auto colour = Colour(name);
        Engine::Texture2D texture(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture.SetPixel32(x, y, colour);
        Engine::AssetBundleBuilder builder(name);
        // The asset takes the last part of the path: "a/b/c" gives "c". Without a slash, rfind
        // returns npos, adding 1 wraps to 0 and the whole name is used.
        builder.AddTexture(name.substr(name.rfind('/') + 1), texture);
        return bundles[name] = Engine::AssetBundle::LoadFromMemory(builder.Build().Value());
    }

    void BuildPage() {
        using namespace TemplateParts;
        page = Rect(*canvas->GetGameObject(), "Page", Stretch());
        Box(*page, "Back", Stretch(), Palette::PALE);
        row = Rect(*page, "Buttons", Centre({0.0f, 80.0f}, {900.0f, 120.0f}));
        // Qualified because the fixture's own Row, which makes a talk row, hides the one from
        // TemplateParts.
        TemplateParts::Row(*row, 40.0f);
        for (int i = 0; i < 3; ++i) {
            auto* button =
                Button(*row, "Button" + std::to_string(i + 1), Centre({0.0f, 0.0f}, {220.0f, 90.0f}),
                       Palette::PINK, "ボタン" + std::to_string(i + 1));
            // Indices start at 0 and labels at 1, so buttons[1] reads "ボタン2".
            buttons.push_back(button->GetGameObject());
            button->onClick.AddListener([this, i] { ++clicks[i]; });
        }
        // Lets the layout settle before a test reads the buttons' rectangles.
        Step(2);
    }
    // Focus rows count from 1, so on an empty list the buttons become 1 to 3. After
    // ActiveGameCycle, which adds four panels, they become 5 to 7.
    void AddButtons() {
        for (auto* button : buttons)
            manager->AddFocusObject(button);
    }

    // A talk table under a fresh id (tables are read once per id).
    int Put(std::vector<Talk> rows) {
        const int id = nextTalk++;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].id = static_cast<int>(i + 1);
        master.Put<Talk>("tutorial/talk/" + std::to_string(id), rows);
        return id;
    }
    static Talk Row(int chara1 = 0, int motion1 = 0, const std::string& message = {}) {
        Talk t;
        t.id = 1;
        // Only a row with a message gets a speaker's name.
        t.name = message.empty() ? std::string() : "蒼真";
        t.meessage = message;
        t.charaId1 = chara1;
        t.motionId1 = motion1;
        return t;
    }
    // A row without character or message. `focus` is the number of the object the hole or zoom
    // works on, `active` the number of the object to lift above the dim; both count from 1, and an
    // `active` of 0 lifts nothing.
    static Talk Focus(int focus, const std::string& type, int active = 0) {
        Talk t = Row();
        t.focus = focus;
        t.focusType = type;
        t.active = active;
        return t;
    }

    // One tap anywhere on the screen (a finger, which also stands in for the mouse).
    void TapScreen(Engine::Vector2 at = {20.0f, 620.0f}) {
        Engine::InputSimulator sim;
        sim.Tap(at);
        sim.Run();
    }
    // Taps with `gap` frames before each until the talk ends; the number of taps.
    int TapsToFinish(int gap, int limit = 12) {
        for (int taps = 0; taps < limit; ++taps) {
            if (manager->status == TutorialStatus::FINISH) return taps;
            Step(gap);
            if (manager->status == TutorialStatus::FINISH) return taps;
            TapScreen();
            Step(2);
        }
        return manager->status == TutorialStatus::FINISH ? limit : -1;
    }
    // The frame drawn last, bottom row first, as the player sees it.
    std::shared_ptr<Engine::Texture2D> Frame() {
        // Draws the current state first; the screenshot would otherwise miss changes made since
        // the last frame.
        Step(1);
        // One file per process: ctest runs this fixture's cases side by side.
        const std::string path =
            std::string(PAGE_SCREENSHOTS) + "/frame-" + std::to_string(::getpid()) + ".png";
        std::filesystem::create_directories(PAGE_SCREENSHOTS);
        EXPECT_TRUE(Engine::RenderSystem::SaveScreenshot(path));
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        std::filesystem::remove(path);
        // The 1 by 1 size is only a start: LoadImage replaces it with the size of the picture.
        auto frame = std::make_shared<Engine::Texture2D>(1, 1);
        EXPECT_TRUE(frame->LoadImage(bytes));
        return frame;
    }
    // Where a world point is on the screen.
    Engine::Vector2 Screen(Engine::Vector3 world) const {
        const auto at = camera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static Engine::Color32 At(const std::shared_ptr<Engine::Texture2D>& frame, Engine::Vector2 point) {
        // Takes points from Screen as they are, since both count y from the bottom; fractions are
        // cut off. The point must lie inside the frame.
        return frame->GetPixel32(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The overlay must be alive and the path must exist: the result of Find is used unchecked.
    Engine::RectTransform* Hole() const {
        return overlay->GetTransform()->Find("Focus/MaskCanvas/Clip")->GetTransform()->AsRect();
    }
    Engine::GameObject* Find(const std::string& path) const {
        auto* found = overlay->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }

    TestSupport::MasterDataFixture master;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
    std::vector<std::string> requested;
    // Read at each request, so a test may change it between talks.
    std::set<int> failingCharas;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* page = nullptr;
    Engine::GameObject* row = nullptr;
    std::vector<Engine::GameObject*> buttons;
    // Keyed by index into `buttons`; reading a button that was never pressed gives 0.
    std::map<int, int> clicks;
    Engine::GameObject* overlay = nullptr;
    TutorialManager* manager = nullptr;
    int nextTalk = 100;
};

}  // namespace TutorialTest
