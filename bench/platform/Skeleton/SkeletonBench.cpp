/*
 * Times skeleton animation at two levels: pose evaluation on bare SkeletonCore objects, and whole
 * engine frames with SkeletonAnimation components. Both draw on one shared asset that is parsed
 * from generated JSON. An iteration is 600 frames, and the per_frame_us counters divide the time
 * back down to one frame. The empty-frame run gives the engine's own cost, so the difference
 * between the two frame benchmarks is the share of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/Skeleton.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"

namespace {

constexpr int FIGURES = 20;
constexpr int BONES = 30;
// At 1/60 s a frame this is 10 seconds, or ten rounds of the one-second animation.
constexpr int FRAMES = 600;

// A figure of 30 bones (a spine with limbs of chained bones), a slot per bone, and a one-second
// animation that rotates every bone and moves the root, looped.
std::string FigureJson() {
    std::string bones = R"({"name": "b0"})";
    std::string slots, attachments, timelines;
    for (int i = 1; i < BONES; ++i) {
        // Bones 1 to 5 form a chain from b0; from 6 on, each bone hangs directly on one of b0 to
        // b5, for example 6 on b0, 17 on b5 and 29 on b5. The parent's number is below the child's
        // in both cases, so a parent is listed before its children.
        const int parent = i < 6 ? i - 1 : (i % 6);
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(parent) +
                 R"(", "x": 4, "y": 6, "rotation": )" + std::to_string(i * 7 % 40) + "}";
    }
    for (int i = 0; i < BONES; ++i) {
        const std::string n = std::to_string(i);
        // Slot, bone and attachment share a number: s5 sits on b5 and shows a5. The skin below has
        // to list a5 under s5 for the names to match.
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n + R"(", "bone": "b)" + n +
                 R"(", "attachment": "a)" + n + R"("})";
        attachments +=
            std::string(i ? ", " : "") + R"("s)" + n + R"(": {"a)" + n + R"(": {"width": 8, "height": 12}})";
        // The rotation ends at the angle it began with, so it loops without a jump. The root's
        // move ends at x 10 and snaps back to 0 at each new round.
        timelines +=
            std::string(i ? ", " : "") + R"("b)" + n +
            R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 15}, {"time": 1, "angle": 0}])" +
            (i == 0 ? R"(, "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}])" : "") +
            "}";
    }
    return R"({"skeleton": {"name": "bench"}, "bones": [)" + bones + R"(], "slots": [)" + slots +
           R"(], "skins": [{"name": "default", "attachments": {)" + attachments +
           R"(}}], "animations": {"00_reset": {"duration": 0}, "12_wait_1": {"duration": 1.0, "bones": {)" +
           timelines + "}}}}";
}

std::shared_ptr<Platform::Skeleton::SkeletonDataAsset> Asset() {
    // The static is filled on the first call, which happens during setup, so JSON generation and
    // parsing stay out of the timed loops and the figures share one asset.
    static auto asset = Platform::Skeleton::SkeletonDataAsset::FromJson(FigureJson(), "bench").Value();
    return asset;
}

// Pose evaluation alone: tracks advanced, timelines applied, world transforms, for 20 figures.
// Reported per frame.
void BM_PoseTwentyFiguresPerFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<Platform::Skeleton::SkeletonCore>> figures;
    for (int i = 0; i < FIGURES; ++i) {
        auto figure = std::make_unique<Platform::Skeleton::SkeletonCore>();
        figure->skeletonDataAsset = Asset();
        // The asset has to be set before this call, and the animation state is used only after it.
        // Track 0 then plays the reset once while track 1 loops the movement.
        figure->Initialize(true);
        (void)figure->state()->SetAnimation(0, "00_reset", false);
        (void)figure->state()->SetAnimation(1, "12_wait_1", true);
        // Spreads the figures over the one-second loop: figure 0 starts at 0 s and figure 19 at
        // 0.95 s, so they do not all sit between the same two keys.
        figure->state()->Update(0.05f * static_cast<float>(i));
        figures.push_back(std::move(figure));
    }
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame)
            for (auto& figure : figures)
                figure->Step(1.0f / 60.0f);
        // Makes the compiler assume the memory is read, so the pose writes cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
    // An item is one frame of all 20 figures, not one figure.
    state.SetItemsProcessed(state.iterations() * FRAMES);
    // The inverted rate is elapsed seconds divided by frames: 2 iterations of 600 frames in 0.12 s
    // give 0.0001 s, which is 100 microseconds per frame.
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * FRAMES),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PoseTwentyFiguresPerFrame)->Unit(benchmark::kMillisecond);

// Whole engine frames with the 20 figures as components (pose and mesh), and the same frames
// with no figures as the anchor.
void RunFrames(benchmark::State& state, bool withFigures) {
    // Each run begins from a restarted engine, since figures left from another run would distort
    // the empty frames above all.
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    if (withFigures) {
        // There is no time offset here, unlike in the pose benchmark: the figures start together
        // and stay in step.
        for (int i = 0; i < FIGURES; ++i) {
            auto* go = Engine::GameObject::Create("Figure" + std::to_string(i));
            auto* figure = go->AddComponent<Platform::Skeleton::SkeletonAnimation>();
            figure->skeletonDataAsset = Asset();
            figure->Initialize(true);
            (void)figure->state()->SetAnimation(0, "00_reset", false);
            (void)figure->state()->SetAnimation(1, "12_wait_1", true);
        }
    }
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame)
            Engine::Application::Step();
    }
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * FRAMES),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Application::Shutdown();
}
void BM_FramesWithTwentyFigures(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_EmptyFrames(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FramesWithTwentyFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrames)->Unit(benchmark::kMillisecond);

}  // namespace
