/*
 * Checks how cue sheets are loaded, shared, looked up by cue name and released. Loads run as
 * coroutines on the sound manager and move on only while Step or RunUntil advances frames, so
 * results are read after those calls. The fixture's delivery logs each request and can be told
 * which files fail. A cache from cue name to sheet is filled by loading and outlives a release,
 * which decides what playing by cue name returns.
 */
#include "media/CueSheetController.h"

#include <gtest/gtest.h>

#include "Audio/AudioLibrary.h"
#include "SoundFixture.h"
#include "media/CueSheet.h"
#include "media/IAudioCtrl.h"

using namespace Zelvin::Game::Sound;
using Platform::Audio::AudioLibrary;

namespace {

class CueSheetControllerTest : public SoundTest::SoundTestBase {
protected:
    void SetUp() override {
        SoundTestBase::SetUp();
        manager = SoundManager::Instance();
        manager->Initialize(nullptr, false, nullptr, nullptr, "");
        // Start-up in download mode needs a frame to complete. If the check below fails,
        // GoogleTest skips the test body, so no test runs with a null controller.
        Step();
        ASSERT_TRUE(manager->IsInitialized());
        controller = manager->cueSheetController();
    }
    // Runs a preload on the manager and records what it reported.
    struct Report {
        // A count and not a flag, so that a callback called twice is noticed.
        int finished = 0;
        std::vector<std::string> errors;
    };
    std::shared_ptr<Report> StartPreLoad(std::vector<std::string> sheets) {
        // Shared with both callbacks, because they run in later frames, after this function has
        // returned.
        auto report = std::make_shared<Report>();
        manager->StartPreLoad(
            {}, [report] { ++report->finished; },
            [report](const std::string& e) { report->errors.push_back(e); }, std::move(sheets));
        return report;
    }
    SoundManager* manager = nullptr;
    ICueSheetController* controller = nullptr;
};

}  // namespace

TEST_F(CueSheetControllerTest, PreLoadLoadsDistinctSheetsOneAtATime) {
    // The repeated name must lead to a single request, which the list of .acb files below
    // confirms.
    auto report = StartPreLoad({"outgame", "outgame", "game_se"});
    Step();
    // Only the first sheet is asked for until it has loaded.
    EXPECT_EQ(delivery->requested.back(), "raw/audio/outgame.acb");
    ASSERT_TRUE(RunUntil([&] { return report->finished > 0; }, 20));
    EXPECT_EQ(report->finished, 1);
    EXPECT_TRUE(report->errors.empty());
    std::vector<std::string> acbs;
    // Other files are requested too, so only the sheets are compared, in the order of their
    // requests.
    for (auto& r : delivery->requested)
        if (r.ends_with(".acb")) acbs.push_back(r);
    EXPECT_EQ(acbs, (std::vector<std::string>{"raw/audio/outgame.acb", "raw/audio/game_se.acb"}));
    EXPECT_EQ(controller->CueSheetName("common_yes"), std::optional<std::string>("game_se"));
    EXPECT_EQ(controller->CueSheetName("nothing"), std::nullopt);
    ASSERT_EQ(controller->loadedCueSheets().size(), 2u);
    EXPECT_TRUE(controller->loadedCueSheets()[0].second->isLoaded);
    EXPECT_TRUE(controller->loadedCueSheets()[0].second->awbFileFullName().empty());  // none in the catalogue
}

TEST_F(CueSheetControllerTest, ASecondLoadOfASheetInFlightWaitsForIt) {
    // Both preloads start before any frame runs. The second one loads "game_se" first and then
    // needs "ingame", which the first has already asked for.
    auto first = StartPreLoad({"ingame"});
    auto second = StartPreLoad({"game_se", "ingame"});
    // The second caller plays its music as soon as its own preload ends.
    std::shared_ptr<IAudioCtrl> bgm;
    bool secondDone = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // RunUntil evaluates this condition repeatedly, so the flag keeps the music from being
            // started more than once. It starts in the same check that first sees the second
            // preload finished, even if the first is still running.
            if (second->finished && !secondDone) {
                secondDone = true;
                manager->PlayBGM("ingame", "practice", [&](auto c) { bgm = c; });
            }
            return first->finished && second->finished;
        },
        30));
    ASSERT_TRUE(bgm);
    Step();
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_TRUE(first->errors.empty());
    EXPECT_TRUE(second->errors.empty());
    int ingame = 0;
    for (auto& r : delivery->requested)
        ingame += r == "raw/audio/ingame.acb" ? 1 : 0;
    // One request serves both preloads.
    EXPECT_EQ(ingame, 1);
}

TEST_F(CueSheetControllerTest, AFailedSheetReportsItsTextAndThePreLoadStillEnds) {
    // The cases cover a sheet unknown to the catalogue, a sheet whose download fails, and a sheet
    // that arrives while its streamed companion does not.
    struct Case {
        const char* name;
        std::vector<std::string> failing;
        std::string sheet;
    } cases[] = {
        {"missing sheet", {}, "no_such_sheet"},
        {"sheet download fails", {"raw/audio/outgame.acb"}, "outgame"},
        {"listed companion fails", {"raw/audio/02_mypage01.awb"}, "02_mypage01"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous case's list, so "game_se" can always be delivered.
        delivery->failing = c.failing;
        auto report = StartPreLoad({c.sheet, "game_se"});
        ASSERT_TRUE(RunUntil([&] { return report->finished > 0; }, 30));
        // Exactly one error, naming the failed sheet. "game_se" stands after it in the list and
        // must load regardless.
        EXPECT_EQ(report->errors, (std::vector<std::string>{PRELOAD_FAIL_ERROR + c.sheet}));
        EXPECT_EQ(controller->CueSheetName("common_tap"), std::optional<std::string>("game_se"));
        // A failed sheet may not stay registered, not even when only its companion is what failed.
        EXPECT_FALSE(AudioLibrary::GetCueSheet(c.sheet));
        // Frees what this case loaded, so that the next one has to load "game_se" again.
        manager->ReleaseALLResources(true);
    }
}

TEST_F(CueSheetControllerTest, DirectLoadsCallExactlyOneCallbackWithTheirTexts) {
    struct Case {
        std::string sheet;
        std::string error;
    } cases[] = {
        {"", LOAD_EMPTY_ERROR}, {"absent", std::string(LOAD_FAIL_ERROR) + "absent"}, {"outgame", ""}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        int finished = 0;
        std::vector<std::string> errors;
        manager->StartCoroutine(controller->LoadAsync(
            c.sheet, [&] { ++finished; }, [&](const std::string& e) { errors.push_back(e); }));
        Step(5);
        // A sum of 1 rules out both a load that reports nothing and one that reports success and
        // failure together.
        EXPECT_EQ(finished + static_cast<int>(errors.size()), 1);
        if (!c.error.empty()) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
        }
    }
}

TEST_F(CueSheetControllerTest, TheSheetLoadedLastOwnsASharedCueName) {
    // Adds a second sheet with a cue named "mypage", which "outgame" has as well. It is preloaded
    // after "outgame", so its entry replaces the earlier one in the cache.
    SoundTest::WriteSheet(downloads / "raw" / "audio", "01_introduction", {{"mypage", "BGM", true, 0.5}});
    auto report = StartPreLoad({"outgame", "01_introduction"});
    ASSERT_TRUE(RunUntil([&] { return report->finished > 0; }, 30));
    EXPECT_EQ(controller->CueSheetName("mypage"), std::optional<std::string>("01_introduction"));
    // A second load of a loaded sheet does not rewrite the cache.
    auto again = StartPreLoad({"outgame"});
    ASSERT_TRUE(RunUntil([&] { return again->finished > 0; }, 30));
    EXPECT_EQ(controller->CueSheetName("mypage"), std::optional<std::string>("01_introduction"));
}

TEST_F(CueSheetControllerTest, ASeByCueFindsItsSheetOnceLoadedAndFailsVisiblyAfterRelease) {
    auto* facadeManager = manager;
    std::shared_ptr<IAudioCtrl> before;
    // No sheet is named here, so the manager has to find one through the cue cache. For an unknown
    // cue the callback leaves the pointer empty.
    facadeManager->PlaySound("common_tap", nullptr, false, [&](auto c) { before = c; });
    EXPECT_FALSE(before);  // no loaded sheet holds it yet: none
    auto report = StartPreLoad({"game_se"});
    ASSERT_TRUE(RunUntil([&] { return report->finished > 0; }, 30));
    std::shared_ptr<IAudioCtrl> tap;
    facadeManager->PlaySound("common_tap", nullptr, false, [&](auto c) { tap = c; });
    ASSERT_TRUE(tap);
    Step();
    EXPECT_TRUE(tap->IsPlaying());
    Step(6);
    EXPECT_TRUE(tap->IsPlayEnd());

    facadeManager->ReleaseCueSheets({"game_se"});
    std::shared_ptr<IAudioCtrl> after;
    facadeManager->PlaySound("common_tap", nullptr, false, [&](auto c) { after = c; });
    // Differs from the unknown cue above: the caller does get a control, though its sheet is gone.
    ASSERT_TRUE(after);  // the cache still names the sheet
    Step();
    // Within one frame the caller can see it will not play.
    EXPECT_FALSE(after->IsPlayable());
    // Playback that never began does not count as ended, so a caller that waits for the end has to
    // look at IsPlayable as well.
    EXPECT_FALSE(after->IsPlayEnd());
}

TEST_F(CueSheetControllerTest, ASheetReadIntoMemoryWithItsCompanionHeldPlaysItsStreamedLine) {
    bool done = false;
    // This overload takes load parameters and goes straight to the controller, without a preload.
    // Success alone sets `done`, so a failed load shows up as RunUntil giving up.
    manager->StartCoroutine(controller->LoadAsync(
        "02_mypage01", CueSheetLoadParam{true, true}, [&] { done = true; }, nullptr));
    ASSERT_TRUE(RunUntil([&] { return done; }, 20));
    std::shared_ptr<IAudioCtrl> line;
    // The cue name is enough, because the direct load has entered the sheet's cues in the cache
    // too.
    manager->PlaySound("901002", nullptr, false, [&](auto c) { line = c; });
    ASSERT_TRUE(line);
    Step();
    EXPECT_TRUE(line->IsPlaying());
}
