#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BenchRoad.h"
#include "ChallengePageTest.h"
#include "Core/Resources.h"
#include "HeadlessApp.h"
#include "Scroller/Scroller.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "pages/challenge/ChallengeListScene.h"
#include "pages/challenge/ChallengeListTemplate.h"

namespace {

using Page::Challenge::ChallengeListScene;
using PagesBench::Frames;
using PagesBench::Skip;
constexpr int COMMON_STEPS = 150;
// Past every task of the dev content.
constexpr int FIRST_TASK = 1000;
constexpr int GLIDE_FRAMES = 30;

// Every record of a built table, in its order.
template <class Record>
std::vector<Record> ReadTable(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    constexpr std::size_t size = Zelvin::DTO::RecordLayout<Record>::SIZE;
    std::vector<Record> rows;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size)
        rows.push_back(Zelvin::DTO::BinaryUtil::BytesToObject<Record>(std::span(bytes).subspan(at, size)));
    return rows;
}

template <class Record>
bool WriteTable(const std::filesystem::path& path, const std::vector<Record>& rows) {
    std::error_code error;
    std::filesystem::remove(path, error);  // a link to the built file: never written through
    std::ofstream out(path, std::ios::binary);
    for (const auto& row : rows) {
        const auto bytes = Zelvin::DTO::BinaryUtil::ObjectToBytes(row);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return static_cast<bool>(out);
}

// The challenge list against the dev server, the software renderer drawing each frame. The
// cumulative challenge gets 150 steps in a copy of the built content, each on a task of its own
// (the list shows one step a task): the dev content's steps over and over, their targets growing,
// each task a copy of the one its step counted.
class Road : public PagesBench::Road<ChallengeTest::ChallengePageTest> {
public:
    using ChallengePageTest::Count;
    using ChallengePageTest::StepUntil;
    bool ManySteps() {
        namespace fs = std::filesystem;
        const fs::path built(BUILT_CONTENT);
        if (!PagesBench::LinkBuiltPackage(built, content.Path())) return false;
        std::error_code error;
        const fs::path tables = "package/Resources/masterdata/challenge";
        const auto tasks = ReadTable<::DTO::DTOChallengeContent>(built / tables / "content.bytes");
        const auto steps = ReadTable<::DTO::DTOChallengeSetting>(built / tables / "setting/1.bytes");
        if (tasks.empty() || steps.empty()) return false;
        auto allTasks = tasks;
        std::vector<::DTO::DTOChallengeSetting> many;
        for (int i = 0; i < COMMON_STEPS; ++i) {
            auto step = steps[static_cast<std::size_t>(i) % steps.size()];
            auto task = std::find_if(tasks.begin(), tasks.end(),
                                     [&](const auto& row) { return row.id == step.challengeContentId; });
            if (task == tasks.end()) return false;
            allTasks.push_back(*task);
            allTasks.back().id = FIRST_TASK + i;
            step.id = i + 1;
            step.challengeContentId = FIRST_TASK + i;
            step.value *= 1 + i / static_cast<int>(steps.size());
            if (cumulativeReward.challengeId == 0 && step.condition.empty())
                cumulativeReward = {1, step.id, step.challengeContentId, "", step.value, "achieved"};
            many.push_back(step);
        }
        if (!WriteTable(content.Path() / tables / "content.bytes", allTasks) ||
            !WriteTable(content.Path() / tables / "setting/1.bytes", many))
            return false;
        master.reset();
        // The tables read before are held by the resources; read them again from the copy.
        Engine::Resources::UnloadUnusedAssets();
        master = std::make_unique<TestSupport::BuiltContentMasterData>(content.String());
        // Not taking part in the event, one cumulative reward to receive: the page opens on the
        // cumulative tab.
        SetPlayer(1000, 0);
        SetSteps({cumulativeReward});
        return true;
    }
    // Three achieved daily steps, one of each daily challenge (2, and the event's 6 and 7).
    void ThreeReceivable() {
        SetPlayer(1000, 1);
        SetSteps(
            {{2, 3, 1, "", 3, "achieved"}, {6, 1, 22, "", 1, "achieved"}, {7, 1, 23, "", 1, "achieved"}});
    }
    ChallengeListScene* Create(bool receivable) {
        auto* root = Engine::Instantiate(Page::Challenge::CHALLENGE_LIST_TEMPLATE, canvas->GetTransform());
        if (!root) return nullptr;
        auto* page = root->GetComponent<ChallengeListScene>();
        std::shared_ptr<SceneChangeParam::ChallengeListParam> param;
        if (receivable) {
            param = std::make_shared<SceneChangeParam::ChallengeListParam>();
            param->showReceivableChallengeTab = true;
        }
        page->Create(param, "challenge/list");
        return page;
    }
    bool Idle() {
        return handler.running == 0 && Manager().RequestCount() == 0 && Manager().RunningCount() == 0;
    }
    void ClosePage(ChallengeListScene* page) {
        if (page) Engine::Object::Destroy(page->GetGameObject());
        for (int i = 0; i < 2; ++i)
            Frame();
    }
    TestSupport::TempDir content;
    StepRow cumulativeReward{};
};

// A road of its own for each run of a case (each repetition too), torn down at its end.
using OpenRoad = PagesBench::OpenRoad<Road>;

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_ChallengeEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_ChallengeEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From asking for the page to the list interactive: loaded and every answer in; "rows" is what
// the tab shows.
void BM_ChallengeListOpen(benchmark::State& state) {
    OpenRoad road;
    if (!road->ManySteps()) return Skip(state, "the copy of the content with 150 steps failed");
    for (auto _ : state) {
        Frames frames;
        auto* page = road->Create(true);
        while (page && !(page->isLoadingFinish() && road->Idle()) && frames.count < 6000)
            frames.Measure(*road);
        frames.Report(state);
        state.counters["rows"] = page ? static_cast<double>(page->_currentChallengeList.size()) : 0.0;
        if (!page || !page->isLoadingFinish()) state.SkipWithError("the list never became interactive");
        state.PauseTiming();
        road->ClosePage(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChallengeListOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Flings upward from the top of the list until its end is on screen, each fling half a second
// after the one before: every frame of the drags and the glides measured, to the list at rest.
void BM_ChallengeListFlingToBottom(benchmark::State& state) {
    OpenRoad road;
    if (!road->ManySteps()) return Skip(state, "the copy of the content with 150 steps failed");
    auto* page = road->Create(true);
    if (!page || !road->StepUntil([&] { return page->isLoadingFinish() && road->Idle(); }))
        return Skip(state, "the list never became interactive");
    auto* list = page->_challengeListScroller.Get();
    for (auto _ : state) {
        list->SetScrollPosition(0.0f);
        road->Frame();
        Frames frames;
        int flings = 0;
        while (list->ScrollPosition() < list->ScrollSize() - 1.0f && flings < 60) {
            Engine::InputSimulator sim;
            if (!sim.Drag(list->GetGameObject(), {0.0f, 400.0f}, 4)) break;
            ++flings;
            // As a player flings on: the next touch half a second into the glide.
            int gliding = 0;
            do {
                frames.Measure(*road);
                if (sim.Idle() && !list->IsDragging()) ++gliding;
            } while (!sim.Idle() || list->IsDragging() ||
                     ((list->IsScrolling() || list->IsSnapping()) && gliding < GLIDE_FRAMES));
        }
        while (list->IsScrolling() || list->IsSnapping())
            frames.Measure(*road);
        frames.Report(state);
        state.counters["rows"] = static_cast<double>(page->_currentChallengeList.size());
        state.counters["flings"] = flings;
        state.counters["scrolled_px"] = list->ScrollPosition();
        if (list->ScrollPosition() < list->ScrollSize() - 1.0f)
            state.SkipWithError("the end was never reached");
    }
    road->ClosePage(page);
}
BENCHMARK(BM_ChallengeListFlingToBottom)->Iterations(1)->Unit(benchmark::kMillisecond);

// Receive-all over three challenges (three requests in a chain): from the tap to the reward popup.
void BM_ChallengeReceiveAllThree(benchmark::State& state) {
    OpenRoad road;
    road->ThreeReceivable();
    auto* page = road->Create(true);
    if (!page || !road->StepUntil([&] { return page->isLoadingFinish() && road->Idle(); }))
        return Skip(state, "the list never became interactive");
    for (auto _ : state) {
        Frames frames;
        Engine::GameObject* button = nullptr;
        if (auto* receiveAll = page->_receiveAllRewardsButton.Get()) button = receiveAll->GetGameObject();
        Engine::InputSimulator sim;
        if (!button || !sim.Tap(button)) {
            state.SkipWithError("no receive-all button to tap");
            break;
        }
        while (TestSupport::OpenPopups().empty() && frames.count < 6000)
            frames.Measure(*road);
        frames.Report(state);
        state.counters["receives"] = road->Count("challenge/receive");
        if (TestSupport::OpenPopups().empty()) state.SkipWithError("no reward popup came");
    }
    road->ClosePage(page);
}
BENCHMARK(BM_ChallengeReceiveAllThree)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
