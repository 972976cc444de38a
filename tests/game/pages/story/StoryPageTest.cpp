/*
 * Plays stories as a player would and checks what appears on screen, what the server is told and
 * where the page goes afterwards. Some tests open the real page on the built content; others feed
 * a short CSV script to a bare story root to pin down one column or controller. Leaving a story is
 * read from the pageName of AppliSceneManager, which is shared state and is therefore cleared
 * before the step that should change it. Time passes in stepped frames, so the Step calls between
 * taps are part of what is tested. Tests that play several stories release one before starting the
 * next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryPageFixture.h"

namespace {

using Page::Story::StoryTopController;
using StoryTest::StoryPageTest;
using Zelvin::Game::Story::StoryManager;
using Zelvin::Game::Story::StoryRoot;
using Zelvin::Game::Story::Default::MessageController;
using Param = SceneChangeParam::StoryParam;

// Follows the built script of the main story row by row, so its texts, slots and answers have to
// agree with the expectations here.
TEST_F(StoryPageTest, MainStoryPlaysFromTheTitleThroughChoicesToTheList) {
    auto* page = Open(MainFromList());
    ASSERT_NE(page, nullptr);
    // Loading needs stepped frames, so right after Open it cannot be finished; by the time the
    // title card shows it must be.
    EXPECT_FALSE(page->isLoadingFinish());
    ASSERT_TRUE(Started());
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(StoryManager::Instance()->storyTitle, "入学式の朝");
    EXPECT_EQ(Part("TitleCard/Band/TitleText")->GetComponent<Engine::Text>()->GetText(), "入学式の朝");
    EXPECT_EQ(Part("TitleCard/Band/StoryType")->GetComponent<Engine::Text>()->GetText(), "メインストーリー");
    // Besides letting the card settle for the picture, these frames carry it past the time in
    // which it ignores taps.
    Step(30);
    Shot("story_title");

    // The card waits for a tap; the menu comes back at once, the line 0.4 s later.
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    EXPECT_TRUE(Shown("MenuArea/Menu"));
    ASSERT_TRUE(Reads("――入学式の朝")) << Line();
    EXPECT_FALSE(Shown("TitleCard"));

    ASSERT_TRUE(NextLine());
    ASSERT_TRUE(Reads("今日も一日、よろしく頼むよ。山田さん。")) << Line();
    EXPECT_TRUE(Shown("MenuArea/BackButton"));

    // chara2 goes to the Left slot and chara4 to the Right one; motion 2 hides the box meanwhile.
    ASSERT_TRUE(NextLine());
    EXPECT_TRUE(Shown("Members/MemberLeft"));
    EXPECT_TRUE(Shown("Members/MemberRight"));
    EXPECT_FALSE(Shown("Members/MemberCenter"));
    ASSERT_TRUE(Reads("会長、<color=#e07a5f>また</color>ひとりで抱え込んでる？")) << Line();
    Shot("story_typing_two_members");

    // The front image row has no text: it waits for a tap after its animation.
    ASSERT_TRUE(TapPart("MessageArea/NextTap"));
    ASSERT_TRUE(StepUntil([] { return Shown("FrontImage/ToNextMask"); }));
    EXPECT_FALSE(Shown("MessageArea"));
    EXPECT_FALSE(Shown("MenuArea"));
    Step(60);
    Shot("story_front_image");
    ASSERT_TRUE(TapPart("FrontImage/ToNextMask"));
    EXPECT_TRUE(Shown("MenuArea"));
    ASSERT_TRUE(Reads("……夕方の中庭は、少し冷えるな。")) << Line();

    ASSERT_TRUE(NextLine());
    ASSERT_TRUE(TypedOut());
    // The tap after this line opens the answers instead of a new line, so the test waits for the
    // choice group.
    ASSERT_TRUE(TapPart("MessageArea/NextTap"));
    ASSERT_TRUE(StepUntil([] { return Shown("SelectRoot/ChoiceGroup"); }));
    Step(2);
    Shot("story_choices");
    ASSERT_TRUE(TapLabel("そっと見守る"));
    ASSERT_TRUE(Reads("湊は静かに空を見上げていた。")) << Line();
    // Answers count from 0, so the second one, そっと見守る, gives 1.
    EXPECT_EQ(StoryManager::Instance()->lastChoice, 1);

    ASSERT_TRUE(TapLabel("メニュー"));
    Step(20);
    ASSERT_TRUE(TapLabel("ログ"));
    Step(5);
    Shot("story_log");
    EXPECT_TRUE(Shown("LogArea"));
    ASSERT_TRUE(TapLabel("閉じる"));
    EXPECT_FALSE(Shown("LogArea"));

    ASSERT_TRUE(TapLabel("非表示"));
    // Hiding is waited for, while the tap on the mask below has to bring back both the box and the
    // menu with no further wait.
    ASSERT_TRUE(StepUntil([] { return !Shown("MenuArea/Menu"); }));
    EXPECT_FALSE(Shown("MessageArea"));
    Shot("story_hidden_box");
    ASSERT_TRUE(TapPart("ShowMessageMask"));
    EXPECT_TRUE(Shown("MessageArea"));
    EXPECT_TRUE(Shown("MenuArea/Menu"));

    // The last row (9) follows row 8; after it the story routes 0.5 s later to the list.
    ASSERT_TRUE(NextLine());
    ASSERT_TRUE(Reads("さあ、行こうか。")) << Line();
    EXPECT_TRUE(Shown("Members/MemberLeftEdge"));
    EXPECT_TRUE(Shown("Members/MemberRightEdge"));
    // With the name cleared, a value read below can only come from the end of this story. After 10
    // frames it must still be empty, because the 0.5 s delay is running; within 120 more it must
    // be the list.
    AppliSceneManager::Instance()->pageName.clear();
    ASSERT_TRUE(TapPart("MessageArea/NextTap"));
    Step(10);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "");
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "story_list"; }, 120));
}

TEST_F(StoryPageTest, SkipAsksOnceAndTheBackKeyGoesToThePopup) {
    Open(MainFromList());
    // The back key while the page loads does nothing.
    Engine::InputSimulator early;
    // Sent before any frame is stepped for loading, so there is no story yet that could be
    // skipped.
    early.KeyPress(Engine::KeyCode::Escape);
    early.Run();
    EXPECT_TRUE(Popup::popupList().empty());
    ASSERT_TRUE(Started());
    // The card ignores taps for its first 0.12 s.
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    // The wait does two things: it gives the early tap time to show an effect, if it had one, and
    // it lets the ignoring period pass so that the next tap counts.
    Step(30);
    EXPECT_TRUE(Shown("TitleCard"));
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    ASSERT_TRUE(TypedOut());
    ASSERT_TRUE(TapLabel("メニュー"));
    Step(20);
    ASSERT_TRUE(Shown("MenuArea/Menu/Buttons/SkipButton"));
    ASSERT_TRUE(TapLabel("スキップ"));
    Step(2);
    ASSERT_EQ(Popup::popupList().size(), 1U);
    // A second request while the confirmation is open adds nothing.
    EXPECT_TRUE(TapLabel("スキップ"));
    Step(2);
    EXPECT_EQ(Popup::popupList().size(), 1U);
    // With the popup open the back key is the popup's: it cancels, the story stays.
    Engine::InputSimulator sim;
    sim.KeyPress(Engine::KeyCode::Escape);
    sim.Run();
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }, 60));
    // Cancelling must leave the story root in place; compare the end of this test, where
    // confirming removes it.
    EXPECT_NE(Root(), nullptr);
    // Once the closed confirmation is gone, the back key asks for the skip again.
    Step(60);
    sim.KeyPress(Engine::KeyCode::Escape);
    sim.Run();
    Step(2);
    ASSERT_EQ(Popup::popupList().size(), 1U);
    AppliSceneManager::Instance()->pageName.clear();
    ASSERT_TRUE(TapLabel("OK"));
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "story_list"; }, 60));
    // Confirming the skip releases the story as well as changing the page, so no controller may be
    // left by now.
    EXPECT_EQ(Root(), nullptr);
}

TEST_F(StoryPageTest, WithoutAParameterThePageOpensTheStoryList) {
    AppliSceneManager::Instance()->pageName.clear();
    Open(nullptr);
    Step(2);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "story_list");
    // Either no manager at all or a manager without a ready controller is accepted. Exists comes
    // first, so the check itself does not call Instance.
    EXPECT_FALSE(StoryManager::Exists() && StoryManager::Instance()->ReadyController());
}

// A player still in the tutorial has the step taken by the server before the story starts:
// step 5 after a practice result, step 9 from anywhere but the title.
TEST_F(StoryPageTest, DuringTheTutorialTheStepIsReportedBeforeTheStoryStarts) {
    struct Case {
        Param::FromScene from;
        int step;
    };
    // The server knows the tutorial's steps from the content, and takes a step only after the one
    // before it: this player has done the first eight.
    ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
    // 0xFF has its eight lowest bits set, one for each step from 1 to 8, which makes step 9 the
    // next one the server will take.
    api.EditGameState(playerId, [](auto& state) {
        state.user["Tutorial"] = nlohmann::ordered_json::array({{{"id", 1}, {"flagIntroduction", 0xFF}}});
    });
    // From the title (the tutorial's own stories) nothing is reported.
    for (const auto& c : {Case{Param::FromScene::QUEST_RESULT, 5}, Case{Param::FromScene::STORY_LIST, 9},
                          Case{Param::FromScene::TOP, 0}}) {
        SCOPED_TRACE(c.step);
        // An empty time means the tutorial is not over. It is set again in each round so that a
        // round does not depend on what the one before did to the player.
        LocalData::User->tutorialAt = std::string();
        ASSERT_TRUE(LocalData::User->IsTutorial());
        // Forgets the calls of the previous round, so the steps collected below belong to this
        // story alone.
        api.ClearCalls();
        auto param = MainFromList();
        param->fromScene = c.from;
        auto* page = Open(param);
        ASSERT_TRUE(page);
        ASSERT_TRUE(Started());
        // Collects the steps in the order they were posted. A call without a masterId is kept as 0
        // rather than dropped, so it still breaks the comparison below.
        std::vector<int> steps;
        for (const auto& call : api.Calls())
            if (call.endpoint == "introduction/step")
                steps.push_back(nlohmann::json::parse(call.post).value("masterId", 0));
        // Step 0 in the table means that no report is expected. Comparing whole lists also catches
        // a step sent twice: {5, 5} is not {5}.
        EXPECT_EQ(steps, c.step ? std::vector<int>{c.step} : std::vector<int>{});
        // The story goes first, then the page that opened it, and a few frames pass before the
        // next round opens a new page.
        if (StoryManager::Exists()) StoryManager::Instance()->ReleaseStoryController();
        Engine::Object::Destroy(page->GetGameObject());
        Step(5);
    }
    // Once it is over, nothing is reported.
    LocalData::User->tutorialAt = std::string("2026-12-01 10:00:00");
    api.ClearCalls();
    auto* page = Open(MainFromList());
    ASSERT_TRUE(page);
    ASSERT_TRUE(Started());
    EXPECT_EQ(Count("introduction/step"), 0);
}

TEST_F(StoryPageTest, TutorialStoryTakesItsTitleFromTheLastDigit) {
    struct Case {
        const char* storyId;
        const char* title;
    } cases[] = {{"10001", "王子が大渋滞！1"}, {"10012", "王子が大渋滞！2"}};
    // 10001 ends in 1 and 10012 in 2, and that digit is what the title carries; the digit before
    // it makes no difference.
    for (const auto& c : cases)
        EXPECT_EQ(StoryTopController::TutorialTitle(c.storyId), c.title);

    auto param = std::make_shared<Param>();
    param->type = Param::Type::TUTORIAL;
    param->storyId = 10001;
    param->fromScene = Param::FromScene::TOP;
    Open(param);
    ASSERT_TRUE(Started());
    EXPECT_EQ(Part("TitleCard/Band/TitleText")->GetComponent<Engine::Text>()->GetText(), "王子が大渋滞！1");
    EXPECT_EQ(Part("TitleCard/Band/StoryType")->GetComponent<Engine::Text>()->GetText(), "TUTORIAL Story");
}

TEST_F(StoryPageTest, ABadScriptShowsAnErrorAndLeaves) {
    auto* page = Open(MainFromList());
    ASSERT_TRUE(Started());
    // The page was opened for its storyBoard and its error handling. Its own story has to go
    // before the bad script is loaded in its place.
    StoryManager::Instance()->ReleaseStoryController();
    Step();
    // The reader refuses the script: the text reaches the page once, which shows it and leaves.
    auto* player = StoryManager::Instance();
    player->param = MainFromList();
    int errors = 0;
    // The script has two columns and uses id 1 twice. The callback counts the reports before
    // handing the text to the page, so a repeated report would show up as 2.
    player->LoadStoryFromPrefab(
        "101", "id,message\n1,a\n1,b\n", page->storyBoard, [] {},
        [&](const std::string& text) {
            ++errors;
            page->OnStoryError(text);
        });
    // No frame is stepped before this check, so the refusal has to arrive within the load call
    // itself, and no half-loaded story may remain.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Root(), nullptr);
    Step(2);
    ASSERT_EQ(Popup::popupList().size(), 1U);
    Step(20);
    Shot("story_error");
    AppliSceneManager::Instance()->pageName.clear();
    ASSERT_TRUE(TapLabel("OK"));
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "story_list"; }, 60));
}

// The rows below give their values in the order of these 25 columns, so each comma counts. In
// "1,,x,,0" the name is empty, x is the message, chara1Img is empty and chara1Action is 0. A row
// that is one comma short shifts the values after the gap into the wrong columns.
constexpr const char* HEADER =
    "id,name,message,chara1Img,chara1Action,chara1Show,chara1ActionPos,chara2Img,chara2Show,chara3Img,"
    "chara3Show,"
    "chara4Img,chara5Img,chara5Show,zoom,bg,bgShow,bgFilter,bgEffectFront,bgEffectBack,select,goTo,se,voice,"
    "bgm\n";

// A picture in column chara1 to chara5 fills LeftEdge, Left, Center, Right and RightEdge in that
// order. The row with p1 and p5 thus shows the two edges only, and the row without pictures shows
// no slot.
TEST_F(StoryPageTest, EachCharacterColumnHasItsSlotAndZoomMovesAndGrows) {
    struct Case {
        const char* row;
        std::vector<std::string> shown;
    } cases[] = {
        {"2,,a,,0,0,0,p2_1_normal,0,,0,,,0,,,,0,0,0,,,,,", {"Left"}},
        {"2,,a,p1_1_normal,0,0,0,,0,,0,,p5_1_normal,0,,,,0,0,0,,,,,", {"LeftEdge", "RightEdge"}},
        {"2,,a,p1_1_normal,0,0,0,p2_1_normal,0,p3_1_normal,0,p4_1_normal,p5_1_normal,0,,,,0,0,0,,,,,",
         {"LeftEdge", "Left", "Center", "Right", "RightEdge"}},
        {"2,,a,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,", {}},
    };
    // Kept in column order, because the list of shown slots is compared element by element with
    // the expected one.
    const char* slots[] = {"LeftEdge", "Left", "Center", "Right", "RightEdge"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The first row has a text but no characters, so whatever is shown after NextLine comes
        // from the row under test.
        ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" + c.row + "\n"));
        // Lets the title card get past the time in which it ignores taps; without this the tap
        // would be lost and "x" would not appear.
        Step(10);
        ASSERT_TRUE(TapPart("TitleCard/TapArea"));
        ASSERT_TRUE(Reads("x"));
        ASSERT_TRUE(NextLine());
        std::vector<std::string> shown;
        for (const char* slot : slots)
            if (Shown(std::string("Members/Member") + slot)) shown.emplace_back(slot);
        EXPECT_EQ(shown, c.shown);
        StoryManager::Instance()->ReleaseStoryController();
        Step();
    }

    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" +
                           "2,,a,,0,0,0,,0,p3_1_normal,0,,,0,10|-20|50,,,0,0,0,,,,,\n"));
    auto* centre = Slot("Center");
    ASSERT_NE(centre, nullptr);
    // Taken while the title card is up, before the zoom row has run, so the checks below measure
    // the shift that row causes.
    const auto home = centre->GetTransform()->LocalPosition();
    Step(10);
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    ASSERT_TRUE(Reads("x"));
    ASSERT_TRUE(NextLine());
    // The zoom 10|-20|50 reads as x, y and percent: the slot moves by 10 and -20, and its scale
    // grows by 50 percent from 1 to 1.5. The values are read as soon as the line begins, so they
    // must be final by then.
    const auto moved = centre->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(moved.x - home.x, 10.0f);
    EXPECT_FLOAT_EQ(moved.y - home.y, -20.0f);
    EXPECT_FLOAT_EQ(centre->GetTransform()->LocalScale().x, 1.5f);
}

TEST_F(StoryPageTest, MotionsOtherThanZeroAndFourteenHideTheBoxUntilTheLine) {
    struct Case {
        int motion;
        bool boxWhileMoving;
    } cases[] = {{0, true}, {14, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motion);
        // The motion goes into the chara3Show column, so it is the Center character that moves.
        const std::string row =
            "2,,a,,0,0,0,,0,p3_1_normal," + std::to_string(c.motion) + ",,,0,,,,0,0,0,,,,,";
        ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" + row + "\n"));
        Step(10);
        ASSERT_TRUE(TapPart("TitleCard/TapArea"));
        ASSERT_TRUE(Reads("x"));
        // A plain tap and a single frame, because NextLine would wait until the box is back and
        // miss the moment that is tested.
        ASSERT_TRUE(TapPart("MessageArea/NextTap"));
        Step();
        EXPECT_EQ(Shown("MessageArea"), c.boxWhileMoving);
        ASSERT_TRUE(Reads("a"));
        EXPECT_TRUE(Shown("MessageArea"));
        StoryManager::Instance()->ReleaseStoryController();
        Step();
    }
}

TEST_F(StoryPageTest, AnEffectTakesItsAnchorAndASingleAnchorStandsInForEveryIndex) {
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n"));
    auto* member = Slot("Center");
    ASSERT_NE(member, nullptr);
    // The same transform is looked at throughout: an effect moves it under another anchor, it does
    // not make a new object.
    auto* effect = member->effectAnim->GetTransform();
    // The first argument is the effect's trigger, the second the index of the anchor in
    // effectAnimRootList.
    member->ExecEffect(1, 1);
    EXPECT_EQ(effect->Parent(), member->effectAnimRootList[1].Get());
    member->ExecEffect(1, 0);
    EXPECT_EQ(effect->Parent(), member->effectAnimRootList[0].Get());
    // An index outside the list takes the second anchor; with one anchor, that one.
    member->ExecEffect(2, 7);
    EXPECT_EQ(effect->Parent(), member->effectAnimRootList[1].Get());
    // With one anchor left, both the wanted index 1 and the usual fallback to the second anchor
    // lie outside the list, so the remaining one has to serve.
    member->effectAnimRootList.resize(1);
    member->ExecEffect(2, 1);
    EXPECT_EQ(effect->Parent(), member->effectAnimRootList[0].Get());
    EXPECT_EQ(member->lastSetTrigger, 2);
}

TEST_F(StoryPageTest, BackgroundChangesAtOnceOrCrossfadesAndAFilterOnlyFadeKeepsTheNewPicture) {
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n"));
    auto* background = Controller<Zelvin::Game::Story::Default::BackgroundController>();
    ASSERT_NE(background, nullptr);
    auto older = TemplateParts::FlatSprite(Palette::PINK, "older");
    auto newer = TemplateParts::FlatSprite(Palette::LILAC, "newer");
    background->SetBG(older, nullptr);
    background->SetBG(newer, nullptr);
    // Checked without a step in between, since SetBG has to change the picture at once.
    EXPECT_EQ(background->_frontImage->GetSprite(), newer);
    // A filter-only crossfade: the picture stays the current one.
    bool done = false;
    (void)background->StartCoroutine(
        background->CrossFadeBG(nullptr, background->_filterList[1], [&done] { done = true; }));
    // The frames are counted because the length of the fade is part of the test: it has to end
    // after 18 to 20 of them. The bound of 60 ends the loop if the coroutine never finishes, and
    // the check on done then fails.
    int frames = 0;
    while (!done && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
    // A null picture means keep the current one. The filter has to arrive on the front image while
    // the sprite set last stays there.
    EXPECT_EQ(background->_frontImage->GetSprite(), newer);
    EXPECT_EQ(background->_frontFilter->GetSprite(), background->_filterList[1]);
}

TEST_F(StoryPageTest, FrontAndBackEffectsOfOneNumberKeepTheirOwnTemplates) {
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,3,3,,,,,\n"));
    auto* effects = Controller<Zelvin::Game::Story::Default::AppEffectController>();
    ASSERT_NE(effects, nullptr);
    // Effects are numbered from 1 in the script and from 0 in the tables, so number 3 stands at
    // index 2. Front and back use the same index and must still lead to different templates.
    EXPECT_EQ(effects->assetIndexTable.at(2), "bgeffectfront3");
    EXPECT_EQ(effects->backAssetIndexTable.at(2), "bgeffectback3");
    auto* helper = effects->_helper.Get();
    // The lists reach up to number 3 although the script uses no lower number, which keeps the
    // rule that the index is the number less one.
    ASSERT_EQ(helper->_effects.size(), 3U);
    ASSERT_EQ(helper->_backEffectTemplates.size(), 3U);
    EXPECT_EQ(helper->_effects[2]->TemplateName(), "page/story/effect/bgeffectfront3");
    EXPECT_EQ(helper->_backEffectTemplates[2]->TemplateName(), "page/story/effect/bgeffectback3");
    EXPECT_TRUE(helper->Instance(Zelvin::Game::Story::Default::EffectControllerHelper::EffType::front, 2));
    EXPECT_TRUE(helper->Instance(Zelvin::Game::Story::Default::EffectControllerHelper::EffType::back, 2));
}

TEST_F(StoryPageTest, AChoiceReplayedAfterGoingBackShowsItsButtonsAgain) {
    // The answers and their targets pair up by position: A goes to row 5 and B to row 6. Neither
    // target directly follows row 2, so reaching one shows that the jump was taken.
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" +
                           "2,,pick,,0,0,0,,0,,0,,,0,,,,0,0,0,A|B,5|6,,,\n" +
                           "5,,went-a,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" +
                           "6,,went-b,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n"));
    Step(10);
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    ASSERT_TRUE(Reads("x"));
    ASSERT_TRUE(NextLine());
    ASSERT_TRUE(Reads("pick"));
    Step(15);  // a short line is typed within the tap button's touch limit
    ASSERT_TRUE(TapPart("MessageArea/NextTap"));
    ASSERT_TRUE(StepUntil([] { return Shown("SelectRoot"); }));
    Step(2);
    ASSERT_TRUE(TapLabel("B"));
    ASSERT_TRUE(Reads("went-b")) << Line() << " typing " << (Message() && Message()->IsSerifAnimation());
    EXPECT_EQ(StoryManager::Instance()->lastChoice, 1);
    ASSERT_TRUE(TapLabel("戻る"));
    // Back on the choice's line; its next tap asks again.
    ASSERT_TRUE(Reads("pick"));
    Step(15);
    ASSERT_TRUE(TapPart("MessageArea/NextTap"));
    ASSERT_TRUE(StepUntil([] { return Shown("SelectRoot"); }, 120));
    Step(2);
    // Two children mean the buttons were built afresh; had those of the first visit been left in
    // place, there would be four.
    EXPECT_EQ(Part("SelectRoot/ChoiceGroup")->GetTransform()->ChildCount(), 2);
    ASSERT_TRUE(TapLabel("A"));
    ASSERT_TRUE(Reads("went-a"));
    EXPECT_EQ(StoryManager::Instance()->lastChoice, 0);
}

// Every kind of story, from its own script bundle of the built content served on loopback,
// plays from its title card to its last line and then leaves the page. One page per fixture:
// the navigator takes no second change while one runs.
struct KindCase {
    // Also the test's name suffix and part of its picture's name, so it has to be unique and made
    // of letters, digits or underscores.
    const char* name;
    Param::Type type;
    // The main story passes 0 here and is found by the stage and chapter that MainFromList sets;
    // the other kinds name their story.
    int storyId;
    int charaId;
    int eventId;
};
class StoryKindTest : public StoryPageTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StoryKindTest, PlaysToItsEndOverLoopback) {
    const auto& c = GetParam();
    auto param = MainFromList();
    param->type = c.type;
    param->storyId = c.storyId;
    param->charaId = c.charaId;
    param->eventId = c.eventId;
    // An empty name stands for a story still running: the loop below goes on until the page leaves
    // and a name appears.
    AppliSceneManager::Instance()->pageName.clear();
    ASSERT_TRUE(Open(param));
    ASSERT_TRUE(Started());
    // Tap on through whatever waits: the card, a line, a picture, a choice (its first answer).
    int taps = 0;
    // Counts rounds, including those in which nothing was there to tap. The bound of 200 turns a
    // story that never ends into a failure instead of a hang.
    for (; taps < 200 && AppliSceneManager::Instance()->pageName.empty(); ++taps) {
        // The card, the answers and the picture are looked for before the message box, so the box
        // is tapped only when none of them is waiting.
        if (Shown("TitleCard/TapArea")) {
            TapPart("TitleCard/TapArea");
        } else if (Shown("SelectRoot/ChoiceGroup")) {
            // Stops at the first button that takes the tap, which is the first answer; one that is
            // hidden or out of reach is passed over.
            for (auto* button : Part("SelectRoot/ChoiceGroup")->GetComponentsInChildren<ButtonBase>())
                if (button->GetGameObject()->ActiveInHierarchy() &&
                    TestSupport::TapWhenReachable(button->GetGameObject()))
                    break;
        } else if (Shown("FrontImage/ToNextMask")) {
            TapPart("FrontImage/ToNextMask");
        } else if (Shown("MessageArea/NextTap")) {
            TapPart("MessageArea/NextTap");
        }
        // Keeps two taps far enough apart for the button's touch limit, and gives the next row
        // time to appear.
        Step(15);
        if (taps == 2) Shot(std::string("story_kind_") + c.name);
    }
    EXPECT_FALSE(AppliSceneManager::Instance()->pageName.empty())
        << "still playing after " << taps << " taps";
    EXPECT_GT(taps, 2) << "the script ended before its lines";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoryKindTest,
                         ::testing::Values(KindCase{"main", Param::Type::Main, 0, 0, 0},
                                           KindCase{"love", Param::Type::Love, 20011, 1, 0},
                                           KindCase{"card", Param::Type::CARD, 2011, 1, 0},
                                           KindCase{"event", Param::Type::EVENT, 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryPageTest, TitleCardNumbersByKind) {
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n"));
    auto* card = Part("TitleCard")->GetComponent<Zelvin::Game::Story::StoryTitleAnimation>();
    using Kind = Zelvin::Game::EnumList::StoryType;
    // The numbers are not cut from the id in the same way for every kind. 10004 as a tutorial
    // gives 0 and 4, its last two digits, but 10102 as a main story gives 1 and 2, not 0 and 2.
    struct Case {
        const char* storyId;
        Kind kind;
        const char* story;
        const char* chapter;
        const char* label;
    } cases[] = {
        {"10102", Kind::Main, "1", "2", "メインストーリー"},
        {"20031", Kind::Card, "", "1", "Card Story"},
        {"10004", Kind::TUTORIAL, "0", "4", "TUTORIAL Story"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyId);
        // Called again and again on one card, so each call has to replace all three texts. The
        // card story, which has no story number, must blank the "1" left by the main story before
        // it.
        card->Create(c.storyId, "1", 0, "t", c.kind);
        EXPECT_EQ(card->StoryId->GetText(), c.story);
        EXPECT_EQ(card->ChapterId->GetText(), c.chapter);
        EXPECT_EQ(card->StoryType->GetText(), c.label);
    }
    // The same id as the card story above, where the story number stayed empty; as a love story it
    // shows 3.
    card->Create("20031", "1", 0, "t", Kind::Love);
    EXPECT_EQ(card->StoryId->GetText(), "3");
    EXPECT_EQ(card->ChapterId->GetText(), "1");
}

TEST_F(StoryPageTest, AutoAdvancesTwoSecondsAfterEachLine) {
    ASSERT_TRUE(PlayScript(std::string(HEADER) + "1,,x,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n" +
                           "2,,y,,0,0,0,,0,,0,,,0,,,,0,0,0,,,,,\n"));
    Step(10);
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    ASSERT_TRUE(Reads("x"));
    ASSERT_TRUE(TapLabel("メニュー"));
    Step(20);
    ASSERT_TRUE(TapLabel("オート"));
    EXPECT_TRUE(StoryManager::Instance()->isAutoNow);
    EXPECT_TRUE(Shown("MenuArea/Menu/Buttons/AutoStopButton"));
    // No tap follows from here on. These frames fall short of the two seconds, so the old line
    // must still stand; then "y" has to come by itself.
    Step(100);
    EXPECT_EQ(Line(), "x");
    ASSERT_TRUE(Reads("y"));
}

TEST_F(StoryPageTest, TheFirstTutorialStoryEndsInTheOpeningMovieThenTheSecondStory) {
    auto script = std::make_shared<Platform::Movie::FakeMoviePlayer::Script>();
    // Has to be in place before the story ends, because the movie asks this factory for its
    // player. The lambda shares ownership of the script, so it stays alive for as long as the
    // factory does.
    Platform::Movie::UIMovieComponent::SetPlayerFactory(
        [script] { return std::make_unique<Platform::Movie::FakeMoviePlayer>(script); });
    auto param = std::make_shared<Param>();
    param->type = Param::Type::TUTORIAL;
    param->storyId = 10001;
    param->fromScene = Param::FromScene::TOP;
    Open(param);
    ASSERT_TRUE(Started());
    Step(10);
    ASSERT_TRUE(TapPart("TitleCard/TapArea"));
    ASSERT_TRUE(TypedOut());
    AppliSceneManager::Instance()->pageName.clear();
    // The number of lines is not fixed here: the loop taps on until the movie manager appears, for
    // at most 10 rounds of 40 frames.
    for (int i = 0; i < 10 && !::MovieManager::Exists(); ++i) {
        if (Shown("MessageArea/NextTap")) TapPart("MessageArea/NextTap");
        Step(40);
    }
    ASSERT_TRUE(StepUntil([] { return ::MovieManager::Exists(); }, 120));
    // The movie comes before any page change, so the name must still be empty at this point; it
    // becomes "story" only afterwards, for the second story.
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "");
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "story"; }, 600));
    ::MovieManager::DestoryInstance();
    // The factory is set on the class and not on one player, so it is emptied here to keep the
    // fake out of later tests.
    Platform::Movie::UIMovieComponent::SetPlayerFactory({});
}

}  // namespace
