// A page change between two pages of 1,000 objects each, frame by frame, beside an empty frame
// of the same scene as the anchor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "scene/BootScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneRoot.h"

using namespace Zelvin::Game;
using namespace Zelvin::Game::Scene;

namespace {

class BenchPage : public PrefabSceneRoot<> {
public:
    // Set when Start runs, so Started can tell a page that is merely built from one that is live.
    bool started = false;

protected:
    void Start() override { started = true; }
};

// 1,000 objects: ten rows of 99 images under the page root.
void BuildPage(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<BenchPage>();
    // 10 rows + 10 x 99 cells = 1,000 objects; the page root comes on top of them.
    for (int row = 0; row < 10; ++row) {
        auto* line = Engine::GameObject::CreateUI("row" + std::to_string(row), root.GetTransform());
        for (int i = 0; i < 99; ++i)
            Engine::GameObject::CreateUI("cell" + std::to_string(i), line->GetTransform())
                ->AddComponent<Engine::Image>();
    }
}

// Begins from a shut-down application, so no objects of an earlier benchmark are in the frames.
// Both page names share one builder, so a change costs the same work in either direction. The
// wrapper is looked up by its tag only after the boot scene has been loaded and stepped.
Engine::Transform* Boot() {
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    Engine::Templates::Register("bench/pageA", BuildPage);
    Engine::Templates::Register("bench/pageB", BuildPage);
    BootScene::Register();
    Engine::SceneManager::LoadScene(BootScene::NAME);
    Engine::Application::Step();
    Engine::Application::Step();
    SceneManager::Instance()->SetPrefabSceneLoader(std::make_shared<ResourcesPrefabSceneLoader>());
    return Engine::GameObject::FindWithTag("ContentWrapper")->GetTransform();
}

// Null until a page of this name has run Start. The name has to match as well, because the
// outgoing page has its flag set too.
BenchPage* Started(const char* name) {
    for (auto* page : Engine::FindObjectsOfType<BenchPage>()) {
        if (page->started && page->sceneName() == name) return page;
    }
    return nullptr;
}

void BM_EmptyFrameWithAPage(benchmark::State& state) {
    Engine::Transform* wrapper = Boot();
    SceneManager::Instance()->ChangePrefabScene("bench/pageA", wrapper, false, nullptr);
    // Plays the first page's arrival out before the timed loop.
    while (SceneManager::Instance()->isProgressing())
        Engine::Application::Step();
    for (auto _ : state)
        Engine::Application::Step();
    Engine::Application::Shutdown();
}
BENCHMARK(BM_EmptyFrameWithAPage)->Unit(benchmark::kMillisecond);

void BM_PageChange(benchmark::State& state) {
    Engine::Transform* wrapper = Boot();
    SceneManager::Instance()->ChangePrefabScene("bench/pageA", wrapper, false, nullptr);
    while (SceneManager::Instance()->isProgressing())
        Engine::Application::Step();
    const char* next = "bench/pageB";
    double heaviest = 0.0;
    int framesToStart = 0;
    for (auto _ : state) {
        SceneManager::Instance()->ChangePrefabScene(next, wrapper, true, nullptr);
        int frames = 0;
        // Waits for both the page's Start and the manager's idle state, so the next change is
        // never requested while this one is still in progress.
        while (!Started(next) || SceneManager::Instance()->isProgressing()) {
            auto begin = std::chrono::steady_clock::now();
            Engine::Application::Step();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            heaviest = std::max(heaviest, ms);
            ++frames;
            // The zero guard keeps the first change's figure only: if its page is up after the
            // fourth step, 4 stays for the whole run. The heaviest frame, by contrast, is taken
            // over all changes.
            if (Started(next) && framesToStart == 0) framesToStart = frames;
        }
        // Wrapping one side in std::string compares the text; two const char pointers would
        // compare addresses.
        next = next == std::string("bench/pageB") ? "bench/pageA" : "bench/pageB";
    }
    state.counters["frames_to_start"] = framesToStart;
    state.counters["heaviest_frame_ms"] = heaviest;
    Engine::Application::Shutdown();
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

}  // namespace
