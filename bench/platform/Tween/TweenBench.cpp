/*
 * Times 1,000 running tweens or sequences, either through Tweens::Step alone or through a whole
 * engine frame. Each benchmark first calls Fresh, then creates its tweens, and only then enters
 * the timed loop. The tweens loop endlessly so that the load does not shrink as iterations go by;
 * where a tweens counter is set, it shows how many still play at the end.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"

using namespace Platform::Tween;

namespace {

// Clears the engine and the tween system, both of which are global, so that tweens of an earlier
// benchmark are not stepped or counted in the next.
void Fresh() {
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    Tweens::Reset();
}

// 1,000 endless value tweens through getter and setter.
void BM_Step1000ValueTweens(benchmark::State& state) {
    Fresh();
    std::vector<float> values(1000);
    for (auto& v : values) {
        // The getter and setter hold a reference into the vector, so it must keep its size while
        // the tweens run; growing it could move the floats away.
        Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    // One untimed frame takes the tweens past their first step before measuring begins.
    Engine::Application::Step();
    for (auto _ : state)
        Tweens::Step();
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
}
BENCHMARK(BM_Step1000ValueTweens);

// 1,000 endless local moves on 1,000 objects: the tween step plus the transform writes.
void BM_Step1000MoveTweens(benchmark::State& state) {
    Fresh();
    for (int i = 0; i < 1000; ++i) {
        auto* go = Engine::GameObject::Create("o");
        // A yoyo move takes 0.75 s out and 0.75 s back, so a full round is 1.5 s.
        LocalMove(go->GetTransform(), {100, 50, 0}, 0.75f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    Engine::Application::Step();
    for (auto _ : state)
        Tweens::Step();
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
}
BENCHMARK(BM_Step1000MoveTweens);

// A whole headless frame with those 1,000 moves running.
void BM_Frame1000MoveTweens(benchmark::State& state) {
    Fresh();
    for (int i = 0; i < 1000; ++i) {
        auto* go = Engine::GameObject::Create("o");
        LocalMove(go->GetTransform(), {100, 50, 0}, 0.75f).SetLoops(-1, LoopType::Yoyo);
    }
    // Here the first frame is timed too, and the moves keep the default ease instead of InOutSine.
    for (auto _ : state)
        Engine::Application::Step();
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
}
BENCHMARK(BM_Frame1000MoveTweens);

// 1,000 sequences of three parts each.
void BM_Step1000Sequences(benchmark::State& state) {
    Fresh();
    std::vector<float> values(1000);
    for (auto& v : values) {
        Sequence s = Tweens::NewSequence();
        auto get = [&v] { return v; };
        auto set = [&v](float x) { v = x; };
        // One round lasts 0.25 + 0.1 + 0.25 = 0.6 s. The value rises to 1, rests, and returns to
        // 0, so the next round starts where this one did.
        s.Append(Tweens::To<float>(get, set, 1.0f, 0.25f))
            .AppendInterval(0.1f)
            .Append(Tweens::To<float>(get, set, 0.0f, 0.25f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    Engine::Application::Step();
    for (auto _ : state)
        Tweens::Step();
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Step1000Sequences);

}  // namespace
