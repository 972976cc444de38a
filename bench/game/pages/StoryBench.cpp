#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "BenchRoad.h"
#include "Render/RenderSystem.h"
#include "StoryPageFixture.h"
#include "masterdata/parsers/CSVParser.h"

namespace {

using PagesBench::Frames;
using PagesBench::Skip;
using StoryTest::StoryPageTest;
using Zelvin::Game::Story::StoryManager;

constexpr int ROWS = 2000;
constexpr const char* HEADER =
    "id,name,nameColor,message,chara1Img,chara1Action,chara1Show,chara1ActionPos,chara2Img,chara2Action,"
    "chara2Show,chara2ActionPos,chara3Img,chara3Action,chara3Show,chara3ActionPos,bg,bgFilter,bgEffect,"
    "bgEffectFront,bgEffectBack,bgShow,zoom,frontImg,frontImgShow,fontImgXy,se,select,goTo,selectRewardId,"
    "boxEffect,chara4Img,chara4Action,chara4Show,chara4ActionPos,chara5Img,chara5Action,chara5Show,"
    "chara5ActionPos,boxImage,nameBoxkImage,zoomStart,zoomEnd,zoomSpeed,bgm,voice\n";

// Rows of two characters before a background with a front effect, each a line of `length`
// characters, as the dev content's pictures name them.
std::string Script(int rows, int length) {
    std::string line;
    for (int i = 0; i < length; ++i)
        line += i % 10 == 9 ? "。" : "あ";
    std::string text = HEADER;
    for (int id = 1; id <= rows; ++id) {
        text += std::to_string(id) + ",蒼真,#6a4c93," + line +
                ",p1_1_normal,1,1,1,p2_1_normal,2,2,2,,0,0,0,bg_school,0,0,1,0,,,,0,,,,,,,,0,0,0,,0,0,0,,,,,"
                "0,,\n";
    }
    return text;
}

class Road : public PagesBench::Road<StoryPageTest> {
public:
    // Loads `script` into the page's story root: the frames until it is ready to start.
    bool Load(const std::string& script, Frames& frames) {
        auto* player = StoryManager::Instance();
        player->param = MainFromList();
        bool loaded = false;
        bool failed = false;
        player->LoadStoryFromPrefab(
            "1", script, Page::Story::STORY_ROOT_TEMPLATE, [&loaded] { loaded = true; },
            [&failed](const std::string& text) {
                std::fprintf(stderr, "story: %s\n", text.c_str());
                failed = true;
            });
        while (!loaded && !failed && frames.count < 6000)
            frames.Measure(*this);
        return loaded && player->StartStory([] {});
    }
    // Waits for the title card, as a player does, and taps it.
    bool TapTitle() {
        for (int i = 0; i < 600 && !Shown("TitleCard/TapArea"); ++i)
            Frame();
        // The card takes taps 0.12 s after it shows.
        for (int i = 0; i < 10; ++i)
            Frame();
        return TapPart("TitleCard/TapArea");
    }
    bool Typing() const { return Message() && Message()->IsSerifAnimation() && !Line().empty(); }
    bool TapNext() { return TapPart("MessageArea/NextTap"); }
    void Release() {
        if (StoryManager::Exists()) StoryManager::Instance()->ReleaseStoryController();
        Frame();
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

Road* Opened() {
    auto& road = Shared();
    if (!road) {
        road = std::make_unique<Road>();
        road->Open();
    }
    return road.get();
}

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_StoryEmptyFrameAnchor(benchmark::State& state) {
    PagesBench::MeasureEmptyFrames(state, *Opened());
}
BENCHMARK(BM_StoryEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The table reader alone on the same 2,000 rows: what the load is held against.
void BM_StoryScriptTableParse(benchmark::State& state) {
    const std::string script = Script(ROWS, 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(Zelvin::DTO::CSVParser<::DTO::DTODefaultStory>().Parse(script));
    state.counters["rows"] = ROWS;
}
BENCHMARK(BM_StoryScriptTableParse)->Iterations(20)->Unit(benchmark::kMillisecond);

// From the load of a 2,000-row script, its bundles already cached, to the first typed character:
// the load's frames, then the title card's tap to the first character.
void BM_StoryLoadToFirstCharacter(benchmark::State& state) {
    auto* road = Opened();
    const std::string script = Script(ROWS, 40);
    // A first load brings the pictures and objects into the cache.
    {
        Frames warm;
        if (!road->Load(script, warm)) return Skip(state, "the script did not load");
        road->Release();
    }
    for (auto _ : state) {
        Frames load;
        const auto start = Bench::Clock::now();
        if (!road->Load(script, load)) {
            state.SkipWithError("the script did not load");
            break;
        }
        const double loadMs = Bench::Ms(Bench::Clock::now() - start);
        if (!road->TapTitle()) {
            state.SkipWithError("no title card to tap");
            break;
        }
        Frames typing;
        while (!road->Typing() && typing.count < 600)
            typing.Measure(*road);
        load.Report(state);
        state.counters["load_ms"] = loadMs;
        state.counters["tap_to_first_character_frames"] = typing.count;
        state.counters["tap_to_first_character_heaviest_ms"] = typing.heaviest;
        state.counters["frames_over_budget"] = load.over + typing.over;
        road->Release();
    }
}
BENCHMARK(BM_StoryLoadToFirstCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);

// 600 frames of lines typing with two characters, a background and its effect: drawn, then with
// the renderer detached (the logic alone).
void TypingFrames(benchmark::State& state, bool drawn) {
    auto* road = Opened();
    if (!drawn) Engine::RenderSystem::Detach();
    Frames ready;
    if (!road->Load(Script(20, 200), ready)) return Skip(state, "the script did not load");
    for (int i = 0; i < 10; ++i)
        road->Frame();
    if (!road->TapTitle()) return Skip(state, "no title card to tap");
    for (int i = 0; i < 600 && !road->Typing(); ++i)
        road->Frame();
    for (auto _ : state) {
        Frames frames;
        const std::size_t before = Bench::AllocationCount();
        while (frames.count < 600) {
            frames.Measure(*road);
            // A line typed out goes on to the next one, as a reading player taps.
            if (!road->Typing() && frames.count % 30 == 0) road->TapNext();
        }
        frames.Report(state);
        state.counters["allocs_per_frame"] =
            static_cast<double>(Bench::AllocationCount() - before) / std::max(frames.count, 1);
    }
    road->Release();
    if (!drawn && !PagesTest::AttachCanvas()) state.SkipWithError("the canvas could not be attached again");
}
void BM_StoryTypingDrawn(benchmark::State& state) {
    TypingFrames(state, true);
}
BENCHMARK(BM_StoryTypingDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_StoryTypingHeadless(benchmark::State& state) {
    TypingFrames(state, false);
    Shared()->Close();
    Shared().reset();
}
BENCHMARK(BM_StoryTypingHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
