/*
 * Measures the home screen from the last login to an idling page, and sets the costs beside bare
 * SDL and empty-app anchors. The benchmarks depend on their registration order: the login one
 * builds the shared road and leaves the home screen on it, the following ones draw, detach or
 * cover that same screen, and the empty SDL loop closes the road. Those that need the home screen
 * check for it first and skip with an error when the login did not get there. One that changes the
 * render target or the picture puts the canvas back for the next. The busy list is likewise built
 * by one benchmark and torn down by the next, while the last two use a road of their own with no
 * login.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

#include "AllocationCount.h"
#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "BenchRoad.h"
#include "BenchTime.h"
#include "DirectDraw.h"
#include "LoginRoad.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Skeleton/SkeletonGraphic.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "app/Config.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"
#include "scene/SceneManager.h"
#include "ui/WidgetTemplates.h"

namespace {

using Bench::Clock;
using Bench::Ms;
using PagesBench::FRAME_BUDGET_MS;

// The login road of the tests, driven from a benchmark: a returning player against the dev
// server and the built content, headless.
class Road : public PagesBench::Road<PagesTest::LoginRoad> {
public:
    using LoginRoad::Diagnose;
    // Title page, first-run download, all but the last login.
    bool ToLogin() {
        // An empty id or a refused tutorial time ends the road here, before the title is booted.
        const std::string id = RegisterPlayer();
        if (id.empty() || !api.SetTutorialAt(id, "2031-01-01 00:00:00")) return false;
        // The presents and banners are put into the server's state before the title boots, so the
        // later login finds them: three of each.
        api.EditHome(id, [](Tools::DevHomeState& home) {
            for (int i = 0; i < 3; ++i)
                home.AddPresent({{"kindId", 10}, {"assetId", 4}});
            for (int i = 0; i < 3; ++i)
                home.banners.push_back({{"imageUrl", ""}, {"transition", "gacha_top"}});
        });
        auto* top = BootToTitle();
        return top && TakeFirstDownload(*top);
    }
    // Static and free of stored pointers, so it can be polled from before the page exists: the
    // page is looked up on each call, and a missing or still loading page gives false. A loaded
    // page also has to wait for a scene change in progress; with no scene manager there is no
    // change to wait for.
    static bool Interactive() {
        auto* page = Engine::FindObjectOfType<Page::Mypage::MypageController>();
        if (!page || !page->isLoadingFinish()) return false;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return !scenes || !scenes->isProgressing();
    }
};

// One road for the process: the login is measured on it, then the idling home screen it left.
std::unique_ptr<Road>& Shared() {
    // Holds null until the login benchmark fills it, and again once the road is closed, so users
    // test the pointer before they use it.
    return PagesBench::SharedRoad<Road>();
}

// From the last "user/login" to the first interactive home frame: frames, wall time and the
// heaviest frame (its loopback waits included).
void BM_LoginToInteractiveHome(benchmark::State& state) {
    for (auto _ : state) {
        // Building the road, registering the player and the first download are setup and stay out
        // of the reported time. The timer resumes before the check on `ready`, so the pause is
        // closed on the failing path too.
        state.PauseTiming();
        auto& road = Shared();
        road = std::make_unique<Road>();
        road->Open();
        const bool ready = road->ToLogin();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the road to the login failed");
            // SkipWithError does not leave the loop by itself; the break does.
            break;
        }
        const auto start = Clock::now();
        AC::Instance()->UserLogin();
        int frames = 0;
        double heaviest = 0.0;
        // The condition is read before each frame, so `frames` counts the frames needed to become
        // interactive. The limit of 6000, 100 seconds at 60 frames a second, keeps a stuck login
        // from hanging the run.
        while (!Road::Interactive() && frames < 6000) {
            const auto before = Clock::now();
            road->Frame();
            heaviest = std::max(heaviest, Ms(Clock::now() - before));
            ++frames;
        }
        const double total = Ms(Clock::now() - start);
        state.counters["frames"] = frames;
        state.counters["wall_ms"] = total;
        state.counters["heaviest_frame_ms"] = heaviest;
        // A heaviest frame as long as the budget gives 100, one twice as long gives 200.
        state.counters["heaviest_budget_pct"] = heaviest / FRAME_BUDGET_MS * 100.0;
        // The loop above also ends at its frame limit, so the state is asked again to tell success
        // from a timeout. The counters are already set by then.
        if (!Road::Interactive()) {
            fprintf(stderr, "%s\n", road->Diagnose().c_str());
            state.SkipWithError("the home screen never became interactive");
        }
    }
}
BENCHMARK(BM_LoginToInteractiveHome)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs the benchmark's measured loop itself, so a caller must not loop over `state` as well, and
// does its own setup before the call. Both counters are averages over the loop: 1200 allocations
// in 600 frames give 2 per frame. Returns the loop's wall time in milliseconds.
double RunFrames(benchmark::State& state) {
    const std::size_t before = Bench::AllocationCount();
    const auto start = Clock::now();
    for (auto _ : state)
        Road::Step();
    const double ms = Ms(Clock::now() - start);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::AllocationCount() - before) / frames;
    state.counters["budget_pct"] = ms / frames / FRAME_BUDGET_MS * 100.0;
    return ms;
}

// The home screen the login left, after its opening has settled: header counting, banners,
// the character waiting for its next line. First with the software renderer drawing every
// frame, then headless (no drawing), as a phone-less run would.
void BM_IdleHomeScreenDrawn(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Road::Interactive()) {
        state.SkipWithError("no home screen (the login benchmark failed)");
        // With the error set, this loop runs zero times; it only completes the benchmark's run.
        for (auto _ : state) {
        }
        return;
    }
    // Two seconds' worth of frames at 60 a second let the opening settle. They come before the two
    // readings below, which are running totals and have to start after the settling.
    for (int i = 0; i < 120; ++i)
        road->Frame();
    const auto drawn = Engine::RenderSystem::DrawnFrames();
    const auto walked = Engine::RenderSystem::WalkedFrames();
    RunFrames(state);
    const auto frames = static_cast<double>(state.iterations());
    // The share of the measured frames that were really drawn: 30 drawn out of 600 give 5.
    state.counters["drawn_frames_pct"] =
        static_cast<double>(Engine::RenderSystem::DrawnFrames() - drawn) / frames * 100.0;
    // Looked at because something was written, but drawing the same pixels.
    state.counters["walked_frames_pct"] =
        static_cast<double>(Engine::RenderSystem::WalkedFrames() - walked) / frames * 100.0;
}
BENCHMARK(BM_IdleHomeScreenDrawn)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_IdleHomeScreenHeadless(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Road::Interactive()) {
        state.SkipWithError("no home screen (the login benchmark failed)");
        for (auto _ : state) {
        }
        return;
    }
    // From here frames run with no render target. The 60 frames that follow are unmeasured, so the
    // loop starts on a settled headless state.
    Engine::RenderSystem::Detach();
    for (int i = 0; i < 60; ++i)
        road->Frame();
    RunFrames(state);
    // The later benchmarks draw on this canvas, so it is attached again and filled with a full
    // redraw before the next one starts.
    if (!PagesTest::AttachCanvas()) state.SkipWithError("the canvas could not be attached again");
    Engine::RenderSystem::RedrawAll();
}
BENCHMARK(BM_IdleHomeScreenHeadless)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Reports the skip itself, so a caller has nothing to do on false but return.
bool HomeReady(benchmark::State& state) {
    auto& road = Shared();
    if (road && Road::Interactive()) return true;
    state.SkipWithError("no home screen (the login benchmark failed)");
    for (auto _ : state) {
    }
    return false;
}

// A drawn home frame: the whole screen drawn again, beside the same SDL calls made directly.
void BM_HomeFullRedraw(benchmark::State& state) {
    if (!HomeReady(state)) return;
    // One redraw ahead of the allocation reading keeps first-time work out of the average.
    Engine::RenderSystem::RedrawAll();
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state)
        Engine::RenderSystem::RedrawAll();
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HomeFullRedraw)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_HomeSameCallsDirect(benchmark::State& state) {
    if (!HomeReady(state)) return;
    // The recording is made once, outside the loop, so the measured time is the replay alone.
    const auto direct = Bench::DirectDraw::RecordFullFrame();
    for (auto _ : state)
        direct.Replay();
    state.counters["sdl_draws"] = static_cast<double>(direct.Count());
}
BENCHMARK(BM_HomeSameCallsDirect)->Iterations(300)->Unit(benchmark::kMicrosecond);

// What a static layer cached in a texture would cost to draw: one opaque copy of the whole
// screen, beside the full redraw above.
void BM_HomeCachedLayerCopy(benchmark::State& state) {
    if (!HomeReady(state)) return;
    auto* device = Engine::RenderSystem::Device();
    SDL_Renderer* sdl = device->Sdl();
    // A texture of the screen's own size, filled below with the pixels now on the screen, stands
    // for the cached layer.
    SDL_Texture* layer = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           device->Width(), device->Height());
    std::vector<Engine::Color32> pixels;
    (void)device->ReadPixels(0, 0, device->Width(), device->Height(), pixels);
    // The last argument is the length of a row in bytes, four for each pixel: a width of 1136
    // gives 4544.
    SDL_UpdateTexture(layer, nullptr, pixels.data(), device->Width() * 4);
    // Without blending the copy overwrites its target, which makes it the opaque copy that is to
    // be measured.
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    for (auto _ : state)
        SDL_RenderCopy(sdl, layer, nullptr, nullptr);
    SDL_DestroyTexture(layer);
    // The copies went straight to the renderer, past the engine, so the screen is drawn again from
    // the scene.
    Engine::RenderSystem::RedrawAll();
}
BENCHMARK(BM_HomeCachedLayerCopy)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A busy page over the home screen: a masked list of sixty card cells (frame picture, name,
// level, an animating figure each) scrolling by four pixels a frame.
constexpr const char* CELL_FIGURE = R"({
  "skeleton": {"name": "cell_figure"},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 30}, {"name": "head", "parent": "body", "y": 40},
            {"name": "arm", "parent": "body", "x": 20, "y": 10}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}, {"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "head", "bone": "head", "attachment": "head"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"region": "a", "width": 40, "height": 50}},
    "arm": {"arm": {"region": "a", "y": -12, "width": 10, "height": 30}},
    "head": {"head": {"region": "b", "width": 50, "height": 50}}}}],
  "atlases": [{"name": "cell_atlas", "pages": [{"material": "chara_Material", "width": 2, "height": 1}],
    "regions": [{"name": "a", "page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                {"name": "b", "page": 0, "x": 1, "y": 0, "width": 1, "height": 1}]}],
  "animations": {"12_wait_1": {"duration": 1.0, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0},
    {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]}}}}
})";

// The page's root and the moving content are plain pointers to scene objects. They are valid from
// Build until the root is destroyed, after which the struct has to be reset.
struct BusyList {
    Engine::GameObject* root = nullptr;
    Engine::RectTransform* content = nullptr;
    float offset = 0.0f;

    void Build() {
        // One texture serves both sprites: the columns below 32 are the dark cell frame, the rest
        // the light page background.
        auto atlas = std::make_shared<Engine::Texture2D>(64, 64, "cells");
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                atlas->SetPixel32(
                    x, y, x < 32 ? Engine::Color32{90, 70, 140, 255} : Engine::Color32{240, 200, 120, 255});
        atlas->Apply();
        auto frame = Engine::Sprite::Create(atlas, Engine::Rect{0, 0, 32, 64}, {0.5f, 0.5f});
        auto page = Engine::Sprite::Create(atlas, Engine::Rect{32, 0, 32, 64}, {0.5f, 0.5f});
        // Two pixels match the 2 by 1 atlas page in the figure's JSON: region "a" at x 0 colours
        // the body and the arm, region "b" at x 1 the head.
        auto skin = std::make_shared<Engine::Texture2D>(2, 1);
        skin->SetPixel32(0, 0, {80, 120, 200, 255});
        skin->SetPixel32(1, 0, {250, 220, 190, 255});
        skin->Apply();
        auto asset = Platform::Skeleton::SkeletonDataAsset::FromJson(CELL_FIGURE, "cell_figure").Value();

        root = Engine::GameObject::CreateUI("busy page");
        root->AddComponent<Engine::Canvas>()->sortingOrder = 100;
        // Both anchors and the pivot sit at the lower left corner, so x and y give the distance of
        // the child's lower left corner from its parent's, with y growing upwards.
        auto place = [](Engine::Transform* parent, const std::string& name, float x, float y, float w,
                        float h) {
            auto* go = Engine::GameObject::CreateUI(name, parent);
            auto* rt = go->GetTransform()->AsRect();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetPivot({0, 0});
            rt->SetAnchoredPosition({x, y});
            rt->SetSizeDelta({w, h});
            return go;
        };
        place(root->GetTransform(), "page", 0, 0, 1136, 640)->AddComponent<Engine::Image>()->SetSprite(page);
        auto* viewport = place(root->GetTransform(), "viewport", 40, 20, 1056, 560);
        viewport->AddComponent<Engine::RectMask2D>();
        // The content is 2000 high in a viewport of 560, so a y of -1440 puts its top edge level
        // with the viewport's: -1440 + 2000 = 560.
        auto* list = place(viewport->GetTransform(), "content", 0, -1440, 1056, 2000);
        content = list->GetTransform()->AsRect();
        // Six columns by ten rows, filled from the top left. Cell 0 lies at (0, 1800) and cell 59
        // at (880, 0), since 59 % 6 is 5 and 59 / 6 + 1 is 10. A step of 176 by 200 leaves gaps of
        // 6 and 10 around a cell of 170 by 190.
        for (int i = 0; i < 60; ++i) {
            const float x = static_cast<float>(i % 6) * 176.0f;
            const float y = 2000.0f - static_cast<float>(i / 6 + 1) * 200.0f;
            auto* cell = place(list->GetTransform(), "cell" + std::to_string(i), x, y, 170, 190);
            cell->AddComponent<Engine::Image>()->SetSprite(frame);
            auto* name = place(cell->GetTransform(), "name", 8, 150, 154, 30)->AddComponent<Engine::Text>();
            name->fontSize = 18;
            name->SetColor(Engine::Color::white());
            name->SetText("カード " + std::to_string(i + 1));
            auto* level = place(cell->GetTransform(), "level", 8, 8, 154, 26)->AddComponent<Engine::Text>();
            level->fontSize = 16;
            level->SetColor(Engine::Color::white());
            level->SetText("Lv." + std::to_string(10 + i));
            auto* holder = place(cell->GetTransform(), "figure", 85, 40, 10, 10);
            auto* figure = holder->AddComponent<Platform::Skeleton::SkeletonGraphic>();
            figure->skeletonDataAsset = asset;
            // The asset has to be set before this call, and the animation state is used only after
            // it.
            figure->Initialize(true);
            figure->overrideTexture = skin;
            (void)figure->state()->SetAnimation(0, "12_wait_1", true);
            // Starts the figures at different points of their one-second loop, so they do not move
            // in step. Cell 10 starts at 0.5 s with its arm at 90 degrees; cell 20 is back at the
            // phase of cell 0.
            figure->state()->Update(static_cast<float>(i) * 0.05f);
        }
        // Brings the new canvas up to date now, not in the first frame that runs.
        Engine::Canvas::ForceUpdateCanvases();
    }
    // Moves the content up four pixels a call, from y -1440 to -240, then jumps back to the start.
    // The furthest position is still short of the content's lower end, so the viewport stays full
    // of rows.
    void Scroll() {
        offset = offset >= 1200.0f ? 0.0f : offset + 4.0f;
        content->SetAnchoredPosition({0.0f, -1440.0f + offset});
    }
};

// Kept between benchmarks: the frame benchmark builds the list, and the direct one after it
// records and removes it.
BusyList& Busy() {
    static BusyList list;
    return list;
}

void BM_BusyListFrame(benchmark::State& state) {
    if (!HomeReady(state)) return;
    auto& busy = Busy();
    busy.Build();
    auto& road = Shared();
    // These 30 unmeasured frames scroll to 120. The 120 measured ones go on to 600, so the jump
    // back at 1200 does not fall inside the measurement.
    for (int i = 0; i < 30; ++i) {
        busy.Scroll();
        road->Frame();
    }
    const std::size_t before = Bench::AllocationCount();
    double renderMs = 0.0;
    for (auto _ : state) {
        busy.Scroll();
        Road::Step();
        // The reported time covers the scroll and the normal frame; the second drawing is timed by
        // hand into `renderMs` while the benchmark's timer stands still.
        state.PauseTiming();
        // The drawing alone, once more on the same frame: the drawn frame's cost beside its anchor.
        const auto at = Clock::now();
        Engine::RenderSystem::RedrawAll();
        renderMs += Ms(Clock::now() - at);
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_ms"] = renderMs / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::AllocationCount() - before) / frames;
}
BENCHMARK(BM_BusyListFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_BusyListSameCallsDirect(benchmark::State& state) {
    if (!HomeReady(state)) return;
    // Records the screen with the busy list still on it, as the benchmark before left it, so the
    // replay is the anchor for that list's drawing.
    const auto direct = Bench::DirectDraw::RecordFullFrame();
    for (auto _ : state)
        direct.Replay();
    state.counters["sdl_draws"] = static_cast<double>(direct.Count());
    // Destroying the root takes its cells along and leaves the stored pointers dangling, hence the
    // reset right after. The root is null when the list was not built. The closing step runs one
    // frame without the list.
    if (auto* root = Busy().root) Engine::Object::DestroyImmediate(root);
    Busy() = BusyList{};
    Road::Step();
}
BENCHMARK(BM_BusyListSameCallsDirect)->Iterations(120)->Unit(benchmark::kMillisecond);

// User and system time of the whole process, all its threads together, as seconds: 2 s and 500000
// microseconds give 2.5.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr int WINDOW_FRAMES = 600;  // 10 s at 60 frames a second

// The client's real-time loop in a window, idle at home for ten seconds: the share of one core
// the process uses. Needs a display (run under xvfb-run).
void BM_WindowIdleHomeCpu(benchmark::State& state) {
    if (!HomeReady(state)) return;
    // Tested before the canvas is detached, so a run with no display leaves the shared screen as
    // it was.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Engine::RenderSystem::Detach();
    Engine::RenderOptions options;
    options.target = Engine::RenderOptions::Target::Window;
    options.width = Config::CANVAS_WIDTH;
    options.height = Config::CANVAS_HEIGHT;
    options.windowTitle = "idle home";
    // If the window cannot be attached, the canvas goes back at once, because the old target is
    // already gone.
    if (auto attached = Engine::RenderSystem::Attach(options); !attached) {
        state.SkipWithError(attached.GetError().message.c_str());
        (void)PagesTest::AttachCanvas();
        return;
    }
    Engine::Application::SetHeadless(false);
    // One second of frames in the window passes before the readings, so that opening it is not
    // counted.
    Engine::Application::Run(60);
    const auto drawn = Engine::RenderSystem::DrawnFrames();
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto start = Clock::now();
        Engine::Application::Run(WINDOW_FRAMES);
        wall += Ms(Clock::now() - start) / 1000.0;
        cpu += CpuSeconds() - cpu0;
    }
    // 1.5 s of processor time over 10 s of wall time give 15. Work on several threads at once can
    // take it above 100.
    state.counters["cpu_pct_of_core"] = cpu / wall * 100.0;
    state.counters["drawn_frames"] = static_cast<double>(Engine::RenderSystem::DrawnFrames() - drawn);
    state.SetLabel(Engine::RenderSystem::Device()->PresentsThroughSurface() ? "window surface" : "renderer");
    // Undone in this order, headless mode first and then the window exchanged for the canvas, so
    // later benchmarks find the state they started from.
    Engine::Application::SetHeadless(true);
    Engine::RenderSystem::Detach();
    if (!PagesTest::AttachCanvas()) state.SkipWithError("the canvas could not be attached again");
}
BENCHMARK(BM_WindowIdleHomeCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The anchor: an empty SDL loop in a window of the same size, with the same renderer flags,
// presenting at the same 60 frames a second.
void BM_WindowEmptySdlLoopCpu(benchmark::State& state) {
    // The variable is tested first, so SDL's video subsystem is not touched without a display. A
    // successful init is paired with the quit at the end.
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_Window* window =
        SDL_CreateWindow("empty loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Config::CANVAS_WIDTH,
                         Config::CANVAS_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    // Falls back to the software renderer when no accelerated one can be made; the label set below
    // tells which one was measured.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) state.SetLabel(info.name);
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto start = Clock::now();
        // Deadlines are counted from this start, not from the end of each frame, so the time a
        // frame takes does not add up into drift: 600 steps of 16667 microseconds make 10.0002 s.
        // The renderer is created without vsync, so this sleep sets the pace.
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < WINDOW_FRAMES && renderer; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        wall += Ms(Clock::now() - start) / 1000.0;
        cpu += CpuSeconds() - cpu0;
    }
    state.counters["cpu_pct_of_core"] = cpu / wall * 100.0;
    // The renderer belongs to the window and is destroyed before it.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The shared home screen is no longer needed: it is closed here, before the benchmarks below
    // open roads of their own.
    auto& road = Shared();
    if (road) {
        road->Close();
        road.reset();
    }
}
BENCHMARK(BM_WindowEmptySdlLoopCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens a road without the login, so the frames carry the application's own cost and no page's.
void BM_IdleEmptyAppDrawn(benchmark::State& state) {
    Road road;
    road.Open();
    RunFrames(state);
    road.Close();
}
BENCHMARK(BM_IdleEmptyAppDrawn)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The anchors: the same application with no page at all, drawn (above) and headless.
void BM_IdleEmptyAppHeadless(benchmark::State& state) {
    Road road;
    road.Open();
    // Detached after Open, which leaves the drawing as the difference from the drawn anchor above.
    Engine::RenderSystem::Detach();
    RunFrames(state);
    road.Close();
}
BENCHMARK(BM_IdleEmptyAppHeadless)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
