/*
 * Checks the movie player against a two-second clip that each test writes into its own data
 * folder. The fixture puts a RawImage and a movie component on one UI object; tests drive the
 * player through Player() and read the picture back from the image's texture. Playback time moves
 * with Step, 60 steps to the second, so times and frame numbers can be worked out by hand. The
 * usual path is SetFile, Prepare, Ready, Start, Playing, then PlayEnd or Stop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Assets/Texture2D.h"
#include "Audio/AudioMixer.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Movie/FfmpegMoviePlayer.h"
#include "Movie/UIMovieComponent.h"
#include "Net/WebRequestManager.h"
#include "TestMovie.h"
#include "UI/RawImage.h"
#include "devserver/DevServer.h"

namespace Platform::Movie {
namespace {

namespace fs = std::filesystem;
using TestSupport::FrameColor;

class MoviePlayerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        moviePath = (dataRoot.Path() / "two_seconds.usm").string();
        // A failure here ends SetUp with image and movie still null. gtest then skips the test
        // body but still calls TearDown, which must not touch them.
        ASSERT_TRUE(TestSupport::WriteTestMovie(moviePath));
        auto* go = Engine::GameObject::CreateUI("Movie");
        image = go->AddComponent<Engine::RawImage>();
        movie = go->AddComponent<UIMovieComponent>();
    }
    void TearDown() override {
        // Both objects are reached through static calls, so without a reset their downloads and
        // voices could carry into the next test, where VoiceCount is compared exactly.
        Engine::WebRequestManager::Reset();
        Engine::AudioMixer::Get().Reset();
        HeadlessApp::TearDown();
    }

    IMoviePlayer& Player() { return movie->player(); }

    // Steps until the player is ready; false when it stops on another status.
    bool PrepareNow(const std::string& path, int limit = 60) {
        Player().SetFile(path);
        Player().Prepare();
        // RunUntil also stops on Error, so a bad file fails early instead of using up the limit;
        // the last check tells that apart from Ready.
        return RunUntil(
                   [&] {
                       return Player().GetStatus() == Status::Ready || Player().GetStatus() == Status::Error;
                   },
                   limit) &&
               Player().GetStatus() == Status::Ready;
    }

    // Colour of the image's centre pixel.
    Engine::Color32 Centre() const {
        auto texture = image->texture;
        // For the 64 by 36 clip this is pixel (32, 18). Without a texture it gives a default
        // colour instead of failing.
        return texture ? texture->GetPixel32(texture->Width() / 2, texture->Height() / 2) : Engine::Color32{};
    }

    static void ExpectNear(Engine::Color32 actual, TestSupport::FrameRgb expected) {
        EXPECT_NEAR(actual.r, expected.r, 12);
        EXPECT_NEAR(actual.g, expected.g, 12);
        EXPECT_NEAR(actual.b, expected.b, 12);
    }

    std::string moviePath;
    Engine::RawImage* image = nullptr;
    UIMovieComponent* movie = nullptr;
};

TEST_F(MoviePlayerTest, TwoSecondMovieEndsAfterOneHundredTwentyFrames) {
    ASSERT_TRUE(PrepareNow(moviePath));
    EXPECT_NEAR(Player().Duration(), 2.0, 1e-3);
    Player().Start();
    EXPECT_EQ(Player().GetStatus(), Status::Playing);
    int frames = 0;
    // The status is read before each step, so the step that ends the movie is counted too: 2 s at
    // 60 steps a second gives 120. The bound of 200 ends the loop if PlayEnd never comes.
    while (Player().GetStatus() == Status::Playing && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(Player().GetStatus(), Status::PlayEnd);
}

TEST_F(MoviePlayerTest, PictureFollowsTheFrameClock) {
    ASSERT_TRUE(PrepareNow(moviePath));
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture->Width(), 64);
    EXPECT_EQ(image->texture->Height(), 36);
    // The first frame must already be in the texture when the player is Ready, before Start.
    ExpectNear(Centre(), FrameColor(0));
    // Bottom row first: the picture's white top band is at the texture's high rows.
    EXPECT_GT(image->texture->GetPixel32(32, 34).g, 240);
    EXPECT_LT(image->texture->GetPixel32(32, 1).g, 120);
    Player().Start();
    Step(60);  // one second: movie frame 30 of 30 fps
    ExpectNear(Centre(), FrameColor(30));
}

TEST_F(MoviePlayerTest, PauseHoldsTimePictureAndSound) {
    ASSERT_TRUE(PrepareNow(moviePath));
    Player().Start();
    Step(30);
    ASSERT_EQ(Engine::AudioMixer::Get().VoiceCount(), 1u);
    Player().Pause(true);
    const double heldTime = Player().Time();
    const Engine::Color32 heldPixel = Centre();
    Step(90);
    // Pausing is not a status of its own: a paused player still reports Playing.
    EXPECT_EQ(Player().GetStatus(), Status::Playing);
    EXPECT_DOUBLE_EQ(Player().Time(), heldTime);
    EXPECT_EQ(Centre(), heldPixel);
    Player().Pause(false);
    Step(30);
    EXPECT_NEAR(Player().Time(), heldTime + 0.5, 1e-6);
    // Only unpaused steps count: 30 before and 30 after make one second, which is movie frame 30.
    ExpectNear(Centre(), FrameColor(30));
}

TEST_F(MoviePlayerTest, StopEndsTheSoundAndSettles) {
    ASSERT_TRUE(PrepareNow(moviePath));
    Player().Start();
    Step(10);
    Player().Stop();
    // Stopping takes two stages: StopProcessing holds until the next step, and the voice count is
    // read one step later still.
    EXPECT_EQ(Player().GetStatus(), Status::StopProcessing);
    Step();
    EXPECT_EQ(Player().GetStatus(), Status::Stop);
    Step();
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 0u);
}

TEST_F(MoviePlayerTest, StartBeforeReadyPlaysOnceReady) {
    Player().SetFile(moviePath);
    // No Prepare call is made, so the player has to keep the start request and prepare the file
    // itself.
    Player().Start();
    EXPECT_TRUE(RunUntil([&] { return Player().GetStatus() == Status::Playing; }, 10));
}

TEST_F(MoviePlayerTest, UnreadableFilesGiveErrorAndALogLine) {
    const std::string truncated = (dataRoot.Path() / "cut.usm").string();
    fs::copy_file(moviePath, truncated);
    fs::resize_file(truncated, fs::file_size(truncated) / 2);
    const std::string garbage = (dataRoot.Path() / "text.usm").string();
    std::ofstream(garbage) << "placeholder movie data\n";
    const std::string soundOnly = (dataRoot.Path() / "empty.usm").string();
    std::ofstream(soundOnly).close();

    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", (dataRoot.Path() / "missing.usm").string()},
        {"truncated", truncated},
        {"not a movie", garbage},
        {"empty", soundOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // PrepareNow is false on a timeout as well, so the status check after it is needed to
        // prove Error. One player serves all the cases, so SetFile and Prepare must also work from
        // Error.
        EXPECT_FALSE(PrepareNow(c.path));
        EXPECT_EQ(Player().GetStatus(), Status::Error);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        // Start does not leave the error.
        Player().Start();
        Step(3);
        EXPECT_EQ(Player().GetStatus(), Status::Error);
    }
}

TEST_F(MoviePlayerTest, RemoteAddressIsDownloadedThenPlayed) {
    Tools::DevServer server;
    fs::create_directories(dataRoot.Path() / "www" / "raw" / "movie");
    fs::copy_file(moviePath, dataRoot.Path() / "www" / "raw" / "movie" / "opening.usm");
    ASSERT_TRUE(server.Start((dataRoot.Path() / "www").string()).Ok());
    const std::string url = server.BaseUrl() + "/raw/movie/opening.usm";
    Player().SetFile(url);
    Player().Prepare();
    EXPECT_EQ(Player().GetStatus(), Status::WaitingForPreparation);
    auto& web = Engine::WebRequestManager::Instance();
    // A real request takes no fixed number of frames, so the loop steps and waits in turn, for
    // 1000 rounds at most. Leaving on Error lets the assert report a failed download early.
    for (int i = 0;
         i < 1000 && Player().GetStatus() != Status::Ready && Player().GetStatus() != Status::Error; ++i) {
        Step();
        web.Wait(5);
    }
    ASSERT_EQ(Player().GetStatus(), Status::Ready);
    EXPECT_TRUE(fs::exists(FfmpegMoviePlayer::CachePathFor(url)));
    Player().Start();
    // The clip needs 120 steps; ten are spare.
    EXPECT_TRUE(RunUntil([&] { return Player().GetStatus() == Status::PlayEnd; }, 130));

    Player().SetFile(server.BaseUrl() + "/raw/movie/missing.usm");
    Player().Prepare();
    for (int i = 0; i < 1000 && Player().GetStatus() != Status::Error; ++i) {
        Step();
        web.Wait(5);
    }
    EXPECT_EQ(Player().GetStatus(), Status::Error);
    server.Stop();
}

}  // namespace
}  // namespace Platform::Movie
