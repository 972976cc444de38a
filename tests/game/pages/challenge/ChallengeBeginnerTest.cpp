/*
 * Tests the beginner challenge page against rows set on the test server: which step it shows,
 * which button it offers, and where receiving a reward leads. Most cases set the steps first, then
 * open the page through one helper that builds it, lets the case edit it, starts it and waits for
 * loading. Figure textures come from bundles built in memory by a loader installed in the fixture,
 * which has to be removed again at tear-down. The last cases cover a page without a figure and a
 * step that has no character.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/SkeletonData.h"
#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "ChallengePageTest.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOChallenge.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "media/MarrowGenerator.h"
#include "pages/challenge/ChallengeBeginnerScene.h"
#include "pages/challenge/ChallengeBeginnerTemplate.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"

namespace {

using Page::Challenge::ChallengeBeginnerScene;

// Reads the file unchanged in binary mode. A path that cannot be opened gives an empty vector, not
// an error.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ChallengeBeginnerTest : public ChallengeTest::ChallengePageTest {
protected:
    void SetUp() override {
        ChallengePageTest::SetUp();
        // The base figure bundle as the dev content ships it; each character's texture answers.
        bundles.bundles["initial/sdchara/basesd/common_sd"] = {
            std::make_shared<Engine::TemplateAsset>("common_sd", "SdFigure"),
            std::make_shared<Engine::SkeletonData>("sd_figure",
                                                   FileBytes(CONTENT_SOURCE "/figures/sd_figure.json"))};
        // The loader captures this fixture, so TearDown has to replace it before the fixture goes
        // away.
        MarrowGenerator::SetBundleLoader(
            [this](const std::vector<std::string>& names, auto onFinish, auto onError) {
                // The flag is read at each load, so a case can switch it between two pages.
                // Exactly one of the two callbacks is called per request.
                if (failTextures) return onError("Error404: " + names.front());
                MarrowGenerator::Bundles found;
                for (const auto& name : names) {
                    Engine::Texture2D texture(4, 4);
                    Engine::AssetBundleBuilder builder(name);
                    // The texture is named after the part behind the last slash: "a/b/c" gives
                    // "c". Without a slash, rfind returns npos, which wraps to 0 when 1 is added,
                    // so the whole name is kept. The result map below is still keyed by the full
                    // bundle name.
                    builder.AddTexture(name.substr(name.rfind('/') + 1), texture);
                    found[name] = Engine::AssetBundle::LoadFromMemory(builder.Build().Value());
                }
                onFinish(found);
            });
    }
    void TearDown() override {
        MarrowGenerator::SetBundleLoader({});
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        ChallengePageTest::TearDown();
    }

    // Opens the page and waits for it to load, but returns it even if the wait runs out; callers
    // therefore check isLoadingFinish themselves. With notNeedLoad set, the page works from the
    // progress already held and sends no progress request.
    ChallengeBeginnerScene* OpenBeginner(bool notNeedLoad = false) {
        // Built from the page bundle's template by hand: a case edits the page before it starts.
        auto* root = Engine::Instantiate(PageTemplate("challenge/beginner"), canvas->GetTransform());
        if (!root) return nullptr;
        auto* page = root->GetComponent<ChallengeBeginnerScene>();
        // Runs after the template is instantiated and before Create, so the page starts with the
        // edits already in place.
        if (onBuilt) onBuilt(*page);
        auto param = std::make_shared<SceneChangeParam::ChallengeBeginnerParam>();
        param->notNeedLoadUserChallengeProgress = notNeedLoad;
        page->Create(param, "challenge/beginner");
        StepUntil([&] { return page->isLoadingFinish(); });
        Settle();
        return page;
    }
    // Steps 1 to n received.
    static std::vector<StepRow> Received(int n) {
        // The leading 0 is a filler that lets the step number index the table directly: step 5
        // gives content 14. n may be at most 10.
        static constexpr int CONTENT_OF_STEP[] = {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        std::vector<StepRow> rows;
        for (int step = 1; step <= n; ++step)
            rows.push_back({3, step, CONTENT_OF_STEP[step], step == 6 ? "1" : "", 99, "received"});
        return rows;
    }
    // A picture without a sprite gives an empty name, so a comparison fails cleanly instead of
    // dereferencing null.
    static std::string PictureName(const ChallengeBeginnerScene& page) {
        auto sprite = page._achievedNumImage->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    bool failTextures = false;
    // Optional hook of a case; left empty, the page starts as the template built it.
    std::function<void(ChallengeBeginnerScene&)> onBuilt;
};

// With steps 1 to 4 received, the first one still open is 5. Its progress is 0 of 5, so the page
// offers the way to the goal and keeps the receive button hidden.
TEST_F(ChallengeBeginnerTest, AfterFourReceivedStepsTheFifthShowsWithItsPictureAndFigure) {
    SetSteps(Received(4));
    auto* page = OpenBeginner();
    ASSERT_TRUE(page && page->isLoadingFinish());
    EXPECT_EQ(Count("challenge/progress"), 1);
    EXPECT_EQ(page->_currentChallenge.challengeSettingId, 5);
    EXPECT_EQ(PictureName(*page), "beginner_step_5");
    EXPECT_EQ(page->_descriptionText->GetText(), "No.5  レッスンを5回クリアする");
    EXPECT_EQ(page->_howToText->GetText(), AC::ReplaceNewlineCode("2章のレッスンにも挑戦しよう"));
    EXPECT_EQ(page->_progressNowNumText->GetText(), "0");
    EXPECT_EQ(page->_progressMaxNumText->GetText(), "5");
    EXPECT_EQ(page->_charaVoiceQueName, "905039");
    EXPECT_EQ(page->_charaVoiceQueSheetName, "06_challenge");
    // Short of the target: the way to the goal, which leads to chapter 2.
    EXPECT_TRUE(page->_challengeButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_challengeButton->IsEnable());
    EXPECT_FALSE(page->_receiveButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(page->_sdChara);
    EXPECT_EQ(page->_sdChara->GetTransform()->Parent(), page->_sdCharaArea->GetTransform());
    Shot("challenge_beginner_step5");
    ASSERT_TRUE(TapLabel("挑戦する"));
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "quest");
}

TEST_F(ChallengeBeginnerTest, StepPicturesPastTheListTakeTheLastAndNoneHideThePicture) {
    std::vector<std::shared_ptr<Engine::Sprite>> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back(Engine::Sprite::Create(nullptr, Engine::Rect{}, Engine::Vector2{}, 100.0f,
                                             "p" + std::to_string(i)));
    // Steps count from 1 and the list from 0. Step 9 gives p9 and step 10 gives p10, while 11 and
    // 12 stay at p10 instead of reading past the end.
    for (int step : {1, 9, 10, 11, 12}) {
        SCOPED_TRACE(step);
        auto picture = ChallengeBeginnerScene::StepPicture(ten, step);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Name(), "p" + std::to_string(std::min(step, 10)));
    }
    // An empty list has no last picture to fall back on, so the result is null.
    EXPECT_FALSE(ChallengeBeginnerScene::StepPicture({}, 1));

    // Emptied before the page starts, so the page itself meets the null picture and has to hide
    // the image object.
    onBuilt = [](ChallengeBeginnerScene& page) { page._achievedNumSpriteList.clear(); };
    auto* page = OpenBeginner();
    ASSERT_TRUE(page && page->isLoadingFinish());
    EXPECT_FALSE(page->_achievedNumImage->GetGameObject()->ActiveSelf());
}

TEST_F(ChallengeBeginnerTest, AReceiveBeforeTheServerAchievesIsRefusedAndNothingIsLost) {
    // The client counts the step done; the server has not marked it achieved yet.
    SetSteps({{3, 1, 10, "", 1, ""}});
    auto* page = OpenBeginner();
    ASSERT_TRUE(page && page->isLoadingFinish());
    EXPECT_EQ(page->_progressNowNumText->GetText(), "1");
    // The button follows the counted progress, 1 of 1, and not the server's status, which is still
    // empty. That is how the refusal below can be reached at all.
    EXPECT_TRUE(page->_receiveButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_challengeButton->GetGameObject()->ActiveSelf());
    Shot("challenge_beginner_receivable");
    ASSERT_TRUE(TapLabel("受け取る"));
    Settle();
    Step(30);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups[0].text.find("まだ達成していません"), std::string::npos) << popups[0].text;
    ASSERT_TRUE(TestSupport::TapButton(popups[0].buttons.back()));
    Step(30);
    // The refusal leaves the page on step 1, so the same button can be tried again.
    EXPECT_EQ(page->_currentChallenge.challengeSettingId, 1);

    // Once achieved the same button receives; OK reloads the page on the next step.
    SetSteps({{3, 1, 10, "", 1, "achieved"}});
    // The page is not reopened: only the server's row has changed, and the same tap now succeeds.
    ASSERT_TRUE(TapLabel("受け取る"));
    Settle();
    Step(30);
    popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "チャレンジ達成報酬");
    // Taken after the reward arrived and before the reload, so that any further progress request
    // would show as a difference.
    const int progressCalls = Count("challenge/progress");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "challenge/beginner");
    EXPECT_TRUE(AppliSceneManager::Instance()->SceneParamList.empty());
    // The reloaded page takes the merged state without asking again.
    auto* next = OpenBeginner(true);
    // Reaching step 2 without a request shows that the receive answer was already merged into the
    // held progress.
    ASSERT_TRUE(next && next->isLoadingFinish());
    EXPECT_EQ(Count("challenge/progress"), progressCalls);
    EXPECT_EQ(next->_currentChallenge.challengeSettingId, 2);
}

// Nine steps are received and the tenth is achieved. After its reward no step is left to show, so
// OK goes to the home page instead of reloading this one.
TEST_F(ChallengeBeginnerTest, TheLastStepLeadsHome) {
    auto steps = Received(9);
    steps.push_back({3, 10, 19, "", 1, "achieved"});
    SetSteps(steps);
    auto* page = OpenBeginner();
    ASSERT_TRUE(page && page->isLoadingFinish());
    EXPECT_EQ(page->_currentChallenge.challengeSettingId, 10);
    ASSERT_TRUE(TapLabel("受け取る"));
    Settle();
    Step(30);
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "mypage");
}

// The figure is optional: without it the page must still finish loading and show its texts, with
// the figure pointer left null.
TEST_F(ChallengeBeginnerTest, AFailedFigureStillBuildsThePage) {
    struct Case {
        const char* name;
        bool bundle;
        bool textures;
    };
    for (const auto& c : {Case{"no figure bundle", false, true}, Case{"no texture", true, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.bundle) bundles.bundles.erase("initial/sdchara/basesd/common_sd");
        failTextures = !c.textures;
        auto* page = OpenBeginner(true);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_FALSE(page->_sdChara);
        EXPECT_EQ(page->_descriptionText->GetText(), "No.1  レッスンを1回クリアする");
        // The page is removed before the next pass, so two pages never share the canvas.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// A step without a character (or without a row) has no page: home instead.
TEST_F(ChallengeBeginnerTest, AStepWithoutACharacterLeadsHome) {
    // The fixture's tables are dropped before the small set replaces them. In the new set,
    // challenge 3 has setting 1, which points to content 1, whose charaId of 0 means no character.
    master.reset();
    TestSupport::MasterDataFixture tables;
    tables.Put<DTO::DTOChallenge>("challenge", {{.id = 3, .type = "Beginner"}});
    tables.Put<DTO::DTOChallengeSetting>("challenge/setting/3",
                                         {{.id = 1, .challengeContentId = 1, .value = 1}});
    tables.Put<DTO::DTOChallengeContent>("challenge/content", {{.id = 1, .name = "QuestMain", .charaId = 0}});
    // Cleared first, so that "mypage" below can only come from this page's own redirect.
    AppliSceneManager::Instance()->pageName.clear();
    auto* page = OpenBeginner(true);
    ASSERT_TRUE(page);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "mypage");
    // The page leaves before it completes its loading, so the wait in OpenBeginner runs to its
    // limit here and still returns the page.
    EXPECT_FALSE(page->isLoadingFinish());
    EXPECT_EQ(Count("challenge/progress"), 0);
}

}  // namespace
