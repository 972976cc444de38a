/*
 * Sets up the story page with its master data, player name and built content, and gives tests the
 * player's view of it: which parts are shown, which line stands in the message box, and taps that
 * go through the input path. SetUp must come first, since the assets are fetched from the server
 * it starts. A test then opens the page with Open and waits on Started, or plays its own script
 * with PlayScript. Both use the StoryManager singleton, and the lookups ask Root anew, so they
 * follow a story that is released and replaced.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Input/KeyCode.h"
#include "MasterDataFixture.h"
#include "Movie/FakeMoviePlayer.h"
#include "Movie/UIMovieComponent.h"
#include "PageTest.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "devserver/DevServer.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOStoryMain.h"
#include "media/AppliSoundManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "pages/story/StoryTemplate.h"
#include "pages/story/StoryTopController.h"
#include "scene/AppliSceneManager.h"
#include "story/BackgroundController.h"
#include "story/EffectController.h"
#include "story/Member.h"
#include "story/MemberController.h"
#include "story/MessageController.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "story/StoryTitleAnimation.h"
#include "story/TitleController.h"
#include "ui/Popup.h"
#include "ui/TemplateParts.h"
#include "ui/movie/MovieManager.h"

namespace StoryTest {

using Page::Story::StoryTopController;
using Zelvin::Game::Story::StoryManager;
using Zelvin::Game::Story::StoryRoot;
using Zelvin::Game::Story::Default::MessageController;
using Param = SceneChangeParam::StoryParam;

// The story page over loopback: the API on one dev server, the built content (scripts, pictures,
// the page's objects) on another, as the client reaches them.
class StoryPageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(content.Start(BUILT_CONTENT).Ok());
        // Both managers are singletons that outlive a test, so they are reset before being pointed
        // at this test's server.
        Zelvin::Game::DownloadManager::Reset();
        Zelvin::Game::DownloadAssetManager::Reset();
        auto& assets = Zelvin::Game::DownloadAssetManager::Instance();
        assets.Initialize(Zelvin::Game::DownloadAssetManager::DownloadLocation::Remote);
        assets.SettingConnectParam(content.BaseUrl() + "/assets", "1");
        assets.set_timeout(5.0f);
        bool done = false, failed = false;
        // A failure sets done as well, so the wait ends at once and the check on failed reports it
        // instead of a timeout.
        assets.DownloadCSV([&] { done = true; }, [&](auto) { failed = done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_FALSE(failed);
        // Sound counts as started; its sheets are not served here, so preloads fail and the page
        // goes on without them.
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
        // Quest 1 of chapter 1 leads to story 101. This matches the stageId and chapterId set in
        // MainFromList, and the story's title is what the title card is expected to show.
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 1, .chapterId = 1, .storyId = 101}});
        master.Put<DTO::DTOStoryMain>("story/main", {{.id = 101, .nextId = 0, .title = "入学式の朝"}});
        // The script's greeting contains the player's last name, so the expected text with 山田さん
        // depends on this value.
        LocalData::User->lastName = std::string("山田");
        LocalData::User->firstName = std::string("花子");
    }
    void TearDown() override {
        // The story is released and a frame stepped while its bundles and the content server are
        // still there; the downloads are reset before the server stops.
        if (StoryManager::Exists()) StoryManager::Instance()->ReleaseStoryController();
        Step();
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        Zelvin::Game::DownloadAssetManager::Reset();
        Zelvin::Game::DownloadManager::Reset();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        content.Stop();
        PageTest::TearDown();
    }

    StoryTopController* Open(std::shared_ptr<Param> param) {
        return PageTest::Open<StoryTopController>("story", std::move(param));
    }
    // Returns a new object on each call, so a test may change the type, ids or origin without
    // touching another's. The origin STORY_LIST is why these stories end on the page "story_list".
    static std::shared_ptr<Param> MainFromList() {
        auto param = std::make_shared<Param>();
        param->type = Param::Type::Main;
        param->stageId = 1;
        param->chapterId = 1;
        param->fromScene = Param::FromScene::STORY_LIST;
        return param;
    }

    // Null until the manager has a ready controller, and null again after a release. Exists is
    // asked first so that a mere lookup does not call Instance.
    static StoryRoot* Root() {
        return StoryManager::Exists() ? StoryManager::Instance()->ReadyController() : nullptr;
    }
    static Engine::GameObject* Part(const std::string& name) {
        auto* root = Root();
        if (!root) return nullptr;
        auto* found = root->GetTransform()->Find(name);
        return found ? found->GetGameObject() : nullptr;
    }
    // A missing part and a hidden one, or one under a hidden parent, all read as false, so a
    // negative check also passes when no story is up.
    static bool Shown(const std::string& name) {
        auto* part = Part(name);
        return part && part->ActiveInHierarchy();
    }
    static MessageController* Message() {
        return Root() ? Root()->GetGameObject()->GetComponent<MessageController>() : nullptr;
    }
    static std::string Line() {
        auto* message = Message();
        return message && message->textLine ? message->textLine->GetText() : std::string();
    }
    // A tap on a part of the story root through the input path.
    bool TapPart(const std::string& name) {
        // True means the tap was delivered, not that it had an effect: the title card still
        // ignores taps in its first moments.
        auto* part = Part(name);
        if (!part || !part->ActiveInHierarchy()) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(part)) return false;
        sim.Run();
        return true;
    }
    // Taps the message box until the line is typed, then once more; true once the next line
    // begins (the box may hide meanwhile while characters move).
    bool NextLine() {
        // Needs a story with its message box up. The old text is the mark for progress, so two
        // rows in a row with the same text would not be seen as a change.
        const std::string before = Line();
        if (Message()->IsSerifAnimation() && !TapPart("MessageArea/NextTap")) return false;
        if (!TapPart("MessageArea/NextTap")) return false;
        return StepUntil([&before] { return Shown("MessageArea") && Line() != before; }, 240);
    }
    // Steps until `text` is typed out in full.
    bool Reads(const std::string& text) {
        return StepUntil([&text] { return Message() && !Message()->IsSerifAnimation() && Line() == text; },
                         600);
    }
    bool TypedOut() {
        // For lines whose text the test does not spell out. The check for an empty line keeps a
        // box that has not begun typing from passing as finished.
        return StepUntil([] { return Message() && !Message()->IsSerifAnimation() && !Line().empty(); });
    }
    bool Started() {
        return StepUntil([] { return Root() && Shown("TitleCard"); });
    }

    // Plays `script` in the page's own story root, without the page; the title row waits.
    bool PlayScript(const std::string& script) {
        auto* player = StoryManager::Instance();
        // The parameter is set by hand because no page is there to pass it on.
        player->param = MainFromList();
        bool loaded = false;
        player->LoadStoryFromPrefab(
            "1", script, Page::Story::STORY_ROOT_TEMPLATE, [&loaded] { loaded = true; },
            [](const std::string& text) { ADD_FAILURE() << text; });
        // A load error is recorded as a test failure and leaves loaded false, so this wait runs
        // out and the caller gets false.
        if (!StepUntil([&loaded] { return loaded; })) return false;
        // The end callback is empty, so a script played this way leads to no page change when it
        // finishes.
        return player->StartStory([] {});
    }
    template <class T>
    static T* Controller() {
        return Root() ? Root()->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // Takes the part of the name after "Member", so "Center" finds Members/MemberCenter. It does
    // not ask whether the slot is shown.
    static Zelvin::Game::Story::Default::Member* Slot(const std::string& name) {
        auto* part = Part("Members/Member" + name);
        return part ? part->GetComponent<Zelvin::Game::Story::Default::Member>() : nullptr;
    }

    Tools::DevServer content;
    TestSupport::MasterDataFixture master;
};

}  // namespace StoryTest
