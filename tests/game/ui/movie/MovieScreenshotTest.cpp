/*
 * Plays real movie files through the overlay with the renderer attached and saves pictures along
 * the way. The first test writes its own small movie, pictures it playing and under the skip
 * question, then skips it. The second looks up the opening movie in the built content's catalogue,
 * checks its length and plays it out. Both count the finish callback in a local variable, so a
 * movie must end within the test that started it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Audio/AudioMixer.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Movie/UIMovieComponent.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "TestMovie.h"
#include "app/AC.h"
#include "app/MainThreadDelegator.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPresenter.h"
#include "ui/movie/MovieManager.h"
#include "ui/movie/MoviePlayer.h"

namespace {

// The overlay drawn headless at the design size with a real movie file, for a person to look at.
class MovieScreens : public TestSupport::HeadlessApp {
protected:
    // The renderer is attached before any UI is made, and the test movie is written last. A failed
    // assertion here ends SetUp, and the test body is then not run.
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::RenderOptions options;
        options.width = 1136;
        options.height = 640;
        auto attached = Engine::RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        Zelvin::Game::MainThreadDelegator::Instance();
        Engine::GameObject::Create("ContentWrapper")->SetTag(AppliSceneManager::CONTENT_WRAPPER_TAG);
        (void)AppliSceneManager::Instance();
        movie = (dataRoot.Path() / "opening_80000001.usm").string();
        // Half the screen's width and height, so the picture keeps the screen's shape: 568 x 320
        // against 1136 x 640.
        TestSupport::TestMovieShape shape;
        shape.width = 568;
        shape.height = 320;
        ASSERT_TRUE(TestSupport::WriteTestMovie(movie, shape));
    }
    // Popups and the overlay are cleared before the mixer is reset and the renderer detached, so
    // nothing is left playing or drawing when those go.
    void TearDown() override {
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        MovieManager::DestoryInstance();
        UIPresenter::Uninstall();
        Engine::AudioMixer::Get().Reset();
        Engine::RenderSystem::Detach();
        HeadlessApp::TearDown();
    }
    static void Shot(const std::string& name) { TestSupport::SaveScreenshot(MEDIA_SCREENSHOTS, name); }
    std::string movie;
};

TEST_F(MovieScreens, PlayingAndTheSkipQuestion) {
    int done = 0;
    AC::PlayMovie(movie, "オープニングムービー", [&] { ++done; });
    // A real file takes some frames to open, so the predicate accepts a missing overlay or player
    // and simply tries again, for at most 10.
    ASSERT_TRUE(RunUntil(
        [] {
            auto* overlay = MovieManager::Instance();
            return overlay && overlay->moviePlayer && overlay->moviePlayer->IsPlaying();
        },
        10));
    Step(45);
    Shot("movie-playing");
    MovieManager::Instance()->closeButton->onClick.Invoke();
    // Half a second of frames passes before the picture, so it does not catch the popup on its
    // first frame.
    Step(30);
    Shot("movie-skip-question");
    ASSERT_FALSE(Popup::popupList().empty());
    // Button 1 is the OK button, which skips the movie; the callback has run by the time the click
    // returns.
    Popup::popupList().back()->OnClickButton(1);
    EXPECT_EQ(done, 1);
}

// The dev content's opening movie (made by the content build with the ffmpeg command), found by
// its catalogue row as a downloaded raw file would be, plays to its end through the overlay.
std::string BuiltRawFile(const std::string& name) {
    // Raw files and catalogues lie in the same folder, so the lookup has to tell them apart by
    // content.
    const std::filesystem::path partial =
        std::filesystem::path(BUILT_CONTENT_DIR) / "assets" / "1" / "Android" / "partial";
    // The iterator throws if the folder does not exist, so the content must be built before this
    // runs.
    for (const auto& entry : std::filesystem::directory_iterator(partial)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        // A catalogue is known by its exact header line, not by its file name. Empty files, raw
        // data and headers with other columns are passed over.
        if (!std::getline(in, line) || line != "id,name,hash,bundleType,size") continue;
        while (std::getline(in, line)) {
            std::stringstream row(line);
            std::string id, rowName, hash;
            // Fields are cut at plain commas, with no handling of quotes. The file on disk is
            // named after the hash: a row "7,raw/movie/a.usm,abc,0,12" asked for by its name gives
            // partial/abc.
            std::getline(row, id, ',');
            std::getline(row, rowName, ',');
            std::getline(row, hash, ',');
            if (rowName == name) return (partial / hash).string();
        }
    }
    // Empty when no catalogue has the name; the caller must check before playing.
    return {};
}

TEST_F(MovieScreens, DevContentOpeningMoviePlaysToItsEnd) {
    const std::string path = BuiltRawFile("raw/movie/opening_80000001.usm");
    ASSERT_FALSE(path.empty());
    int done = 0;
    AC::PlayMovie(path, "オープニングムービー", [&] { ++done; });
    ASSERT_TRUE(RunUntil(
        [] {
            auto* overlay = MovieManager::Instance();
            return overlay && overlay->moviePlayer && overlay->moviePlayer->IsPlaying();
        },
        10));
    EXPECT_NEAR(MovieManager::Instance()->moviePlayer->player().Duration(), 4.0, 0.05);
    // 90 frames are 1.5 s into a movie of about 4 s. The 2.5 s left take about 150 frames, inside
    // the limit of 200 below.
    Step(90);
    Shot("movie-dev-content-opening");
    EXPECT_TRUE(RunUntil([&] { return done > 0; }, 200));
    EXPECT_EQ(done, 1);
}

}  // namespace
