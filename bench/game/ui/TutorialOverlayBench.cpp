/*
 * Measures the CPU time a tutorial talk adds to a page of three buttons, and the cost of building
 * a long talk. Scene builds the page, optionally with the overlay and a renderer, and its
 * destructor undoes the global state it set, so only one Scene may live at a time. RunFrames steps
 * a scene and taps through the talk; the frame benchmarks come undrawn and drawn, each with an
 * anchor that has no overlay. Talk rows and textures are made in memory, while the figure's
 * skeleton is read from a file.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/Texture2D.h"
#include "BenchTime.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Input/Input.h"
#include "MasterDataFixture.h"
#include "Render/RenderSystem.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/SortingLayer.h"
#include "app/AC.h"
#include "masterdata/records/DTOSdMotion.h"
#include "masterdata/records/DTOTutorialTalk.h"
#include "media/MarrowGenerator.h"
#include "scene/BootScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using namespace Engine;
using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Talk = DTO::DTOTutorialTalk;

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;
// Keys of the two talk tables put in by BuildOverlay: 10 rows to play through frame by frame, 40
// rows to time the building.
constexpr int TALK = 1;
constexpr int LONG_TALK = 2;

// A one-colour bundle standing in for any texture asked for. The texture is named after the last
// path part: "a/b/c" gives "c", and a name without a slash is kept whole, since npos + 1 wraps to
// 0.
std::shared_ptr<AssetBundle> FlatTexture(const std::string& name, std::uint8_t shade) {
    Texture2D texture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel32(x, y, {shade, 120, 200, 255});
    AssetBundleBuilder builder(name);
    builder.AddTexture(name.substr(name.rfind('/') + 1), texture);
    return AssetBundle::LoadFromMemory(builder.Build().Value());
}

// Rows where every slot moves, the text types and the hole narrows anew.
std::vector<Talk> Rows(int count) {
    std::vector<Talk> rows;
    const int charas[] = {1, 6, 13, 6, 1};
    for (int i = 0; i < count; ++i) {
        Talk t;
        t.id = i + 1;
        t.name = "蒼真";
        t.meessage = "レッスンではチームの五人が順番に活躍するよ。カードを選んでね！";
        for (int n = 0; n < 5; ++n) {
            // Row 0 gives the slots motions 3, 2, 3, 2, 3 and row 1 gives 2, 3, 2, 3, 2, so each
            // slot changes motion at every row. Both ids must exist in the motion table that
            // BuildOverlay fills.
            const int motion = (i + n) % 2 == 0 ? 3 : 2;
            switch (n) {
                case 0:
                    t.charaId1 = charas[n], t.motionId1 = motion;
                    break;
                case 1:
                    t.charaId2 = charas[n], t.motionId2 = motion;
                    break;
                case 2:
                    t.charaId3 = charas[n], t.motionId3 = motion;
                    break;
                case 3:
                    t.charaId4 = charas[n], t.motionId4 = motion;
                    break;
                default:
                    t.charaId5 = charas[n], t.motionId5 = motion;
                    break;
            }
        }
        // Runs 1, 2, 3, 1 and so on: two rows in succession never share a focus, and the value
        // stays within the three buttons handed to the manager.
        t.focus = 1 + i % 3;
        t.focusType = "mask";
        rows.push_back(t);
    }
    return rows;
}

// A page of three buttons drawn through the main camera, and the overlay over it when asked.
struct Scene {
    TestSupport::MasterDataFixture master;
    // Bundles by name, filled on demand by the loader; a name asked for again gets the same
    // bundle.
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
    std::vector<GameObject*> buttons;
    // Stays null without the overlay, so it may be used only in a scene built with it.
    TutorialManager* manager = nullptr;

    Scene(bool overlay, bool drawn) {
        Application::Shutdown();
        Application::SetHeadless(true);
        Input::Reset();
        RenderOptions options;
        options.width = 1136;
        options.height = 640;
        // The short circuit attaches a renderer only for drawn scenes. Without one a drawn run
        // would measure nothing of its drawing, so a failure ends the process.
        if (drawn && !RenderSystem::Attach(options)) std::abort();
        AC::DeclareSortingLayers();
        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = Zelvin::Game::Scene::BootScene::MAIN_CAMERA_SIZE;
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        using namespace TemplateParts;
        auto* page = TemplateParts::Rect(*canvas->GetGameObject(), "Page", Stretch());
        Box(*page, "Back", Stretch(), Palette::PALE);
        auto* row = TemplateParts::Rect(*page, "Buttons", Centre({0.0f, -200.0f}, {900.0f, 120.0f}));
        TemplateParts::Row(*row, 40.0f);
        for (int i = 0; i < 3; ++i)
            buttons.push_back(Button(*row, "Button" + std::to_string(i),
                                     Centre({0.0f, 0.0f}, {220.0f, 90.0f}), Palette::PINK, "ボタン")
                                  ->GetGameObject());
        // Comes after the buttons, because BuildOverlay hands them to the manager as focus
        // objects.
        if (overlay) BuildOverlay();
        for (int i = 0; i < 3; ++i)
            Application::Step();
    }
    // The loader goes first because it holds a pointer to this scene. Undrawn scenes never
    // attached a renderer, hence the check before detaching.
    ~Scene() {
        MarrowGenerator::SetBundleLoader({});
        AssetBundle::UnloadAllAssetBundles(true);
        SortingLayer::Reset();
        if (RenderSystem::IsAttached()) RenderSystem::Detach();
        Application::Shutdown();
    }

    // The tables and the loader are ready before the manager is created and initialized. The
    // loader captures this, so the scene must stay at its address until the destructor clears it.
    void BuildOverlay() {
        master.Put<DTO::DTOSdMotion>(
            "sd/commonmotion", {{.id = 2, .alias = "tutorial_walk"}, {.id = 3, .alias = "tutorial_entry"}});
        master.Put<Talk>("tutorial/talk/" + std::to_string(TALK), Rows(10));
        master.Put<Talk>("tutorial/talk/" + std::to_string(LONG_TALK), Rows(40));
        std::ifstream file(std::string(CONTENT_SOURCE) + "/figures/sd_figure.json", std::ios::binary);
        const std::vector<std::uint8_t> json{std::istreambuf_iterator<char>(file), {}};
        AssetBundleBuilder skeleton("partial/marrow/skeleton_data_asset/quest_sda_1");
        skeleton.AddSkeletonData("quest_sda_1", json);
        bundles["partial/marrow/skeleton_data_asset/quest_sda_1"] =
            AssetBundle::LoadFromMemory(skeleton.Build().Value());
        MarrowGenerator::SetBundleLoader([this](const std::vector<std::string>& names, auto onFinish, auto) {
            MarrowGenerator::Bundles found;
            for (const auto& n : names) {
                auto& bundle = bundles[n];
                // The lookup above has already added the empty entry, so the size counts the new
                // name: with the skeleton in the map, the first texture gets 40 + 2 x 30 = 100 and
                // the next 130. The cast wraps larger values into a byte.
                if (!bundle) bundle = FlatTexture(n, static_cast<std::uint8_t>(40 + bundles.size() * 30));
                found[n] = bundle;
            }
            // Answers within the request itself, so no load time or waiting frames enter the
            // figures.
            onFinish(found);
        });
        Components::Tutorial::RegisterTutorial();
        manager = Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE)->GetComponent<TutorialManager>();
        manager->Initialize({});
        for (auto* button : buttons)
            manager->AddFocusObject(button);
    }

    // A tap anywhere, the way the player taps through a talk.
    static void Tap() {
        // Press and release are queued together at one position, so they form a click and not a
        // drag.
        InputEvent down;
        down.kind = InputEvent::Kind::MouseDown;
        down.position = {20.0f, 620.0f};
        Input::QueueEvent(down);
        InputEvent up = down;
        up.kind = InputEvent::Kind::MouseUp;
        Input::QueueEvent(up);
    }
};

// One frame per iteration: the page alone (the anchor) or the page under a talk whose rows move
// five figures, type their text and narrow the hole, a tap every half second. Drawn: every frame
// is drawn whole, the anchor too, so the difference is the overlay's own drawing.
void RunFrames(benchmark::State& state, bool overlay, bool drawn) {
    Scene scene(overlay, drawn);
    if (overlay) scene.manager->CreateSequence(TALK);
    const double cpuStart = Bench::ThreadCpuMs();
    int frame = 0;
    for (auto _ : state) {
        if (overlay) {
            // 600 frames bring 20 taps for a talk of 10 rows, so a talk that has finished is
            // started again. That keeps the overlay busy, and the rebuild counts in the average.
            if (scene.manager->status == TutorialStatus::FINISH) scene.manager->CreateSequence(TALK);
            if (++frame % 30 == 0) Scene::Tap();
        }
        // Marks everything for redrawing before the step, in the anchor as well, so an unchanged
        // page is not cheaper merely for standing still.
        if (drawn) RenderSystem::RedrawAll();
        Application::Step();
    }
    const double frames = static_cast<double>(state.iterations());
    // Thread CPU time after the scene was built, averaged per frame: 0.5 ms reads as 500 us and 3%
    // of the budget.
    const double cpuMs = (Bench::ThreadCpuMs() - cpuStart) / frames;
    state.counters["cpu_us"] = cpuMs * 1e3;
    state.counters["budget_pct"] = cpuMs / FRAME_BUDGET_MS * 100.0;
}

void BM_PageFrameAnchor(benchmark::State& state) {
    RunFrames(state, false, false);
}
BENCHMARK(BM_PageFrameAnchor)->Iterations(600);

void BM_TalkRowFrame(benchmark::State& state) {
    RunFrames(state, true, false);
}
BENCHMARK(BM_TalkRowFrame)->Iterations(600);

void BM_PageFrameDrawnAnchor(benchmark::State& state) {
    RunFrames(state, false, true);
}
BENCHMARK(BM_PageFrameDrawnAnchor)->Iterations(600);

void BM_TalkRowFrameDrawn(benchmark::State& state) {
    RunFrames(state, true, true);
}
BENCHMARK(BM_TalkRowFrameDrawn)->Iterations(600);

// Building the tree of a 40-row talk (the table already read), against one frame's budget.
void BM_CreateSequence40Rows(benchmark::State& state) {
    Scene scene(true, false);
    // An untimed first call takes the one-off work out of the loop. No frame is stepped between
    // the timed calls, so they measure the building alone and not the playing.
    scene.manager->CreateSequence(LONG_TALK);
    const double cpuStart = Bench::ThreadCpuMs();
    for (auto _ : state)
        scene.manager->CreateSequence(LONG_TALK);
    const double ms = (Bench::ThreadCpuMs() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["cpu_us"] = ms * 1e3;
    state.counters["budget_pct"] = ms / FRAME_BUDGET_MS * 100.0;
}
BENCHMARK(BM_CreateSequence40Rows)->Iterations(200);

}  // namespace
