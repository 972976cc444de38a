/*
 * Opens the memory page for a chosen character and checks its carousel, badges, popups and love
 * story list, along with the requests it sends and the page changes it asks for. Most tests go
 * through one helper that opens the page, lets the replies settle and keeps the page in the
 * fixture, where the other helpers read it. Tests that loop over cases close the page after each
 * one, which also empties the recorded calls so that counts start again from zero. Characters are
 * numbered from 1 and the carousel from 0, so character 4 is at index 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "GallanPagesTest.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "pages/gallan/GallanLoveStoryScrollController.h"
#include "pages/gallan/GallanMemoryController.h"
#include "scene/params/GallanParam.h"
#include "scene/params/StoryParam.h"
#include "ui/ButtonBase.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/gallan/GallanData.h"
#include "ui/story/StoryListItem.h"

namespace {

using Json = nlohmann::ordered_json;
using Page::Gallan::GallanData;
using Page::Gallan::GallanMemoryController;
using GallanParam = SceneChangeParam::GallanParam;
using StoryParam = SceneChangeParam::StoryParam;
using Row = Components::StoryListItem::StoryListItem;

// A storyId of 0 stands for arriving without having just read a story. Passing alreadyRead as true
// keeps the reward and next story popups away, which is why tests about other parts of the page
// use it.
std::shared_ptr<GallanParam> ParamOf(int charaId, int storyId = 0, bool alreadyRead = false) {
    auto param = std::make_shared<GallanParam>();
    param->charaId = charaId;
    param->storyId = storyId;
    param->alreadyRead = alreadyRead;
    return param;
}

class GallanMemoryTest : public GallanTest::GallanPagesTest {
protected:
    // Stores the page in the fixture as well as returning it, because the other helpers read the
    // member. A null result means the page did not open, and nothing is stepped in that case.
    GallanMemoryController* OpenMemory(std::shared_ptr<GallanParam> param) {
        page = Open<GallanMemoryController>("gallan", std::move(param));
        if (!page) return nullptr;
        EXPECT_TRUE(Settle());
        Step(10);
        return page;
    }
    // Resets the pointer after destroying the page, so a second call finds nothing to destroy.
    // Clearing the calls lets the next case count its own requests only.
    void Close() {
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::Destroy(popup->GetGameObject());
        if (page) Engine::Object::Destroy(page->GetGameObject());
        page = nullptr;
        Step(2);
        api.ClearCalls();
    }
    // Waits for the carousel to stop moving, with 120 as the limit, then gives the page two more
    // steps to catch up before its labels are read.
    void Tween() {
        StepUntil([this] { return !page->scroller->IsTweening(); }, 120);
        Step(2);
    }
    int Shown() const { return page->_selectedIndex; }
    std::string Name() const { return page->_name->GetText(); }
    // Entries keep the order of the data. One is null when the view at that index is missing or of
    // another type, so callers check each before use.
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        auto* list = page->StoryListController()->scroller.Get();
        for (int i = 0; i < list->NumberOfCells(); ++i)
            rows.push_back(dynamic_cast<Row*>(list->GetCellViewAtDataIndex(i)));
        return rows;
    }
    // Collects the bodies sent to exactly this endpoint in the order of the calls, so comparing
    // the whole vector also checks how many were sent.
    std::vector<std::string> Posts(const std::string& endpoint) const {
        std::vector<std::string> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(call.post);
        return posts;
    }

    // Null while no page is open. Two tests fill it themselves instead of using the helper, and
    // the other helpers need it set.
    GallanMemoryController* page = nullptr;
};

TEST_F(GallanMemoryTest, OpensOnTheGivenCharacterAtOnceAndIsReadyAfterMemoryGet) {
    // Opened directly, because the helper would settle the replies and the state before memory/get
    // is answered could no longer be seen.
    page = Open<GallanMemoryController>("gallan", ParamOf(4));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isLoadingFinish());
    // No animation: the carousel is on the character before any frame.
    EXPECT_EQ(Shown(), 3);
    EXPECT_FLOAT_EQ(page->scroller->ScrollPosition(), page->scroller->GetScrollPositionForDataIndex(
                                                          3, Platform::Scroller::CellViewPosition::Before));
    EXPECT_EQ(GallanData::Instance().CharaId(), 4);
    EXPECT_EQ(Name(), "九条 玲央");
    EXPECT_EQ(page->_nickName->GetText(), "ー 玲央 ー");
    ASSERT_TRUE(Settle());
    Step(4);
    EXPECT_TRUE(page->isLoadingFinish()) << "member pictures missing from the content do not hold the page";
    EXPECT_EQ(Count("memory/get"), 1);
    Close();

    OpenMemory(ParamOf(1));
    EXPECT_EQ(Name(), "一条 蒼真");
    EXPECT_EQ(page->_serifName->GetText(), "一条 蒼真");
    EXPECT_FALSE(page->_serif->GetText().empty());
    ASSERT_TRUE(page->_exp);
    EXPECT_EQ(page->_exp->_expRank->GetText(), "10");
    EXPECT_TRUE(page->_storyListView->ActiveSelf());
    EXPECT_FALSE(page->_notReleaseMessage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_storyBadge->ActiveSelf()) << "card story 2012 is new";
    EXPECT_TRUE(page->_voiceBadge->ActiveSelf()) << "voice 101002 is new";
    EXPECT_FALSE(page->_cardBadge->ActiveSelf()) << "card 1002 is new, yet cards never badge";
    EXPECT_FALSE(page->_movieBadge->ActiveSelf());
    Close();
    for (const auto& popup : Popup::popupList())
        if (popup) Engine::Object::Destroy(popup->GetGameObject());
    // Opened as already read, so that the offer to read story 1 does not cover the picture.
    OpenMemory(ParamOf(1, 0, true));
    Shot("gallan_memory");
}

TEST_F(GallanMemoryTest, TheReadinessCallbackRunsOnceAfterThePicturesAndMemoryGet) {
    // As the tutorial's page uses it: the page content made from its template, started by hand.
    auto* root = Engine::Instantiate(PageTemplate("gallan"), canvas->GetTransform());
    ASSERT_TRUE(root);
    page = root->GetComponent<GallanMemoryController>();
    ASSERT_TRUE(page);
    // Bundle requests now stay unanswered until AnswerAll, which makes the order visible: pictures
    // first, then memory/get, then the callback.
    bundles.immediate = false;
    int ready = 0;
    page->Initialize(ParamOf(1, 0, true), [&ready] { ++ready; });
    Step(30);
    EXPECT_EQ(ready, 0) << "the member pictures are still on their way";
    EXPECT_EQ(Count("memory/get"), 0);
    // Some pictures arrive, the others cannot be had (and the sound sheet fails too).
    bundles.AnswerAll();
    ASSERT_TRUE(Settle());
    Step(30);
    EXPECT_EQ(Count("memory/get"), 1);
    // The count is taken after thirty further steps, so a callback that ran again in a later frame
    // would show here as 2.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(page->isLoadingFinish());
}

TEST_F(GallanMemoryTest, NextAndPreviousWrapAround) {
    // Character 12 is the last, at index 11. Next goes round to index 0, previous returns to 11,
    // and one more previous reaches index 10, which is character 11.
    ASSERT_TRUE(OpenMemory(ParamOf(12, 0, true)));
    ASSERT_EQ(Shown(), 11);
    ASSERT_TRUE(TapOn(page->_nextButton));
    Tween();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Name(), "一条 蒼真");
    ASSERT_TRUE(TapOn(page->_prevButton));
    Tween();
    EXPECT_EQ(Shown(), 11);
    EXPECT_EQ(Name(), "真宮 遥");
    ASSERT_TRUE(TapOn(page->_prevButton));
    Tween();
    EXPECT_EQ(Shown(), 10);
    EXPECT_EQ(GallanData::Instance().CharaId(), 11);
}

TEST_F(GallanMemoryTest, ASnapOntoTheCharacterInFrontRefreshesOnlyAtTheFirst) {
    struct Case {
        int chara;
        bool refreshed;
    };
    for (const Case c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.chara);
        ASSERT_TRUE(OpenMemory(ParamOf(c.chara, 0, true)));
        // The marker text survives unless the page writes the name again, so it reveals whether
        // the snap caused a refresh even though the character stays the same.
        page->_name->SetText("stale");
        page->scroller->Snap();
        Step(30);
        EXPECT_EQ(Name() != "stale", c.refreshed);
        Close();
    }
}

TEST_F(GallanMemoryTest, TheFavouriteIsConfirmedSentSavedAndDisablesItsButtonOnly) {
    ASSERT_TRUE(OpenMemory(ParamOf(1, 0, true)));
    EXPECT_TRUE(page->_nominateButton->IsEnable());
    ASSERT_TRUE(TapOn(page->_nominateButton));
    Step(30);
    ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"推し王子設定"}));
    EXPECT_EQ(TestSupport::OpenPopups().front().text, "一条 蒼真を推し王子に設定しますか？");
    Shot("gallan_nominate_popup");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    Step(30);
    // Nothing is posted until the popup is confirmed; one body is expected, and the local user
    // data must then carry the same character.
    EXPECT_EQ(Posts("chara/nominate"), (std::vector<std::string>{R"({"charaId":1})"}));
    EXPECT_EQ(LocalData::User->nominateCharaId, 1);
    EXPECT_FALSE(page->_nominateButton->IsEnable());
    // Going to the neighbour and back shows that the button is worked out again for each character
    // in front, by comparison with the saved favourite, and is not simply left disabled.
    ASSERT_TRUE(TapOn(page->_nextButton));
    Tween();
    EXPECT_TRUE(page->_nominateButton->IsEnable()) << "character 2 is no longer the favourite";
    ASSERT_TRUE(TapOn(page->_prevButton));
    Tween();
    EXPECT_FALSE(page->_nominateButton->IsEnable());
}

TEST_F(GallanMemoryTest, CharactersWhoseStoriesAreToComeSayHowFarTheirRankGoes) {
    ASSERT_TRUE(OpenMemory(ParamOf(10, 0, true)));
    EXPECT_FALSE(page->_storyListView->ActiveSelf());
    ASSERT_TRUE(page->_notReleaseMessage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(
        page->_notReleaseMessage->GetText(),
        "早乙女 晴の個別ストーリーは今後追加予定です\nアップデートまでもうしばらくお待ちください\n\n<size=16>"
        "※先行して<color=#EC3A78>親密度RANKは50まで</color>あげることが可能です</size>");
    // The list controller still learns which character is in front, although its list stays empty
    // and its view is hidden.
    EXPECT_EQ(page->StoryListController()->CharaId(), 10);
    EXPECT_TRUE(page->StoryListController()->_storyList.empty()) << "the list is not built for it";
    Shot("gallan_not_released");
}

TEST_F(GallanMemoryTest, MemoryGetIsSkippedOnceTheMemoryChallengeIsAchieved) {
    struct Case {
        const char* achievedAt;
        int gets;
    };
    // Both cases keep the same status, so the achievedAt text alone decides: a date means no
    // request, an empty text means one.
    for (const Case c : {Case{"2026-02-01 10:00:00", 0}, Case{"", 1}}) {
        SCOPED_TRACE(c.achievedAt);
        UsePlayer("gallanMemories", [&](Json& user) {
            user["Challenge"] = {{"Achieve",
                                  {{{"id", 1},
                                    {"masterId", 3},
                                    {"challengeContentId", 15},
                                    {"challengeSettingId", 6},
                                    {"status", 1},
                                    {"achievedAt", c.achievedAt},
                                    {"receivedAt", ""},
                                    {"updatedAt", "2026-02-01 10:00:00"}}}},
                                 {"Progress", Json::array()}};
        });
        ASSERT_TRUE(OpenMemory(ParamOf(2, 0, true)));
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_EQ(Count("memory/get"), c.gets);
        Close();
    }
}

// Covers the two popups that can follow an opening, the reward and the offer of the next story,
// and the conditions under which each stays away.
TEST_F(GallanMemoryTest, BackFromALoveStoryTheRewardAndTheNextStoryAreOffered) {
    struct Case {
        const char* name;
        int chara;
        int storyId;
        bool alreadyRead;
        bool reward;
        std::string prompt;  // empty: none
    };
    // After a first reading of 20011 the reward comes first and then the offer of story 2. After
    // 20013 the reward comes alone, since no story follows, and a re-read brings neither.
    const Case cases[] = {
        {"first reading with a reward, next open", 1, 20011, false, true,
         "第2話「放課後の約束」も続けて読みますか？"},
        {"first reading of the last story", 1, 20013, false, true, ""},
        {"re-read", 1, 20011, true, false, ""},
        {"from the roster, story 1 read", 1, 0, false, false, "第1話「はじめまして」も続けて読みますか？"},
        {"from the roster, story 1 locked", 3, 0, false, false, ""},
        {"a character the table lacks", 99, 0, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenMemory(ParamOf(c.chara, c.storyId, c.alreadyRead)));
        EXPECT_TRUE(page->isLoadingFinish());
        // The reward has to be confirmed before the offer appears, so the two are checked one
        // after the other and never as one list of titles.
        if (c.reward) {
            ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"報酬"}));
            ASSERT_TRUE(TestSupport::PressButton("OK"));
            Step(30);
        }
        if (c.prompt.empty()) {
            EXPECT_TRUE(PopupTitles().empty());
        } else {
            ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"恋愛ストーリー"}));
            EXPECT_EQ(TestSupport::OpenPopups().front().text, c.prompt);
            if (c.storyId != 0) Shot("gallan_next_story_prompt");
        }
        // An id that the table does not have falls back to the first character instead of leaving
        // the page empty.
        if (c.chara == 99) {
            EXPECT_EQ(Shown(), 0);
            EXPECT_EQ(Name(), "一条 蒼真");
        }
        Close();
    }
}

// Each case pairs the story just finished, or 0 for the roster, with the story that the prompt
// should then play.
struct PromptCase {
    const char* name;
    int storyId;  // the story the page came back from
    int next;
    bool alreadyRead;  // of the story opened
};

// One page change per fixture.
class GallanPromptTest : public GallanMemoryTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(GallanPromptTest, ThePromptReportsTheNextStoryAndPlaysIt) {
    const auto& c = GetParam();
    ASSERT_TRUE(OpenMemory(ParamOf(1, c.storyId, false)));
    // Coming back from a story puts the reward popup in front, and it needs its own OK. From the
    // roster the prompt is the first popup, so one press is enough.
    if (c.storyId != 0) {
        ASSERT_TRUE(TestSupport::PressButton("OK"));
    }
    Step(30);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    Step(2);
    // For the first case the body is {"masterId":20012,"storyTypeId":2}. The prompt reports the
    // story even when it was read before, unlike a tap on a read story in the list, which sends
    // nothing.
    EXPECT_EQ(
        Posts("memory/story/view"),
        (std::vector<std::string>{R"({"masterId":)" + std::to_string(c.next) + R"(,"storyTypeId":2})"}));
    EXPECT_EQ(ChangedTo(), "story");
    auto story = ChangedWith<StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->storyId, c.next);
    EXPECT_EQ(story->type, StoryParam::Type::Love);
    EXPECT_EQ(story->fromScene, StoryParam::FromScene::GALLAN_MEMORY);
    EXPECT_EQ(story->charaId, 1);
    EXPECT_EQ(story->alreadyRead, c.alreadyRead);
    AbortChange();
}

INSTANTIATE_TEST_SUITE_P(Prompts, GallanPromptTest,
                         ::testing::Values(PromptCase{"NextStoryNew", 20011, 20012, false},
                                           // Read before: it comes back as a re-read, so its
                                           // reward is not announced a second time.
                                           PromptCase{"FirstStoryFromTheRosterReadBefore", 0, 20011, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The label is the text that gets tapped, and the page is the name the navigator should then be
// asked for.
struct WayCase {
    const char* name;
    const char* label;
    const char* page;
};

// One page change per fixture: the navigator takes no second change while one runs.
class GallanMemoryWayTest : public GallanMemoryTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(GallanMemoryWayTest, EachListButtonAddsItsPageForTheCharacterInFront) {
    const auto& c = GetParam();
    // Character 4 is used rather than the first, so a button that ignored the character in front
    // and passed on character 1 would fail.
    ASSERT_TRUE(OpenMemory(ParamOf(4, 0, true)));
    ASSERT_TRUE(TapLabel(c.label));
    EXPECT_EQ(ChangedTo(), c.page);
    auto param = ChangedWith<GallanParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->charaId, 4);
    EXPECT_EQ(param->hideSceneType, Zelvin::Game::Scene::HideSceneType::DISABLE);
    AbortChange();
}

INSTANTIATE_TEST_SUITE_P(Ways, GallanMemoryWayTest,
                         ::testing::Values(WayCase{"CardStories", "カードストーリー", "gallan_story_list"},
                                           WayCase{"Voices", "ボイス", "gallan_voice_list"},
                                           WayCase{"Cards", "カード", "gallan_card_list"},
                                           WayCase{"Movies", "ムービー", "gallan_movie_list"},
                                           WayCase{"Profile", "プロフィール", "gallan_profile"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GallanMemoryTest, LoveStoriesStopAtTheFirstToComeAndSayWhyTheyAreLocked) {
    struct Case {
        int chara;
        std::vector<std::string> rows;  // title, then the lock shown
    };
    // The number of rows matters as much as their text: character 11 has a single row because the
    // list ends at the first story still to come. A locked row shows either a text or a rank.
    const Case cases[] = {
        {1, {"はじめまして open", "放課後の約束 open new", "ふたりの秘密 text:第2話を読むと解放"}},
        {2, {"はじめまして open", "放課後の約束 text:第1話を読むと解放", "ふたりの秘密 rank:10"}},
        {11, {"はじめまして text:第0話を読むと解放"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chara);
        ASSERT_TRUE(OpenMemory(ParamOf(c.chara, 0, true)));
        std::vector<std::string> rows;
        // Opening may have scrolled the list to a later story, so it is put back to the top before
        // the rows are read.
        page->StoryListController()->scroller->SetScrollPosition(0.0f);
        Step(2);
        for (auto* row : Rows()) {
            ASSERT_TRUE(row);
            // Builds one line per row: the title, then each lock on show or "open" when there is
            // none, then "new". An unread second story that is open reads "放課後の約束 open new".
            std::string text = row->_commonStoryContent->_titleText->GetText();
            if (row->_textLockedView->ActiveSelf()) text += " text:" + row->_lockText->GetText();
            if (row->_expLockedView->ActiveSelf()) text += " rank:" + row->_expText->GetText();
            if (!row->_textLockedView->ActiveSelf() && !row->_expLockedView->ActiveSelf()) text += " open";
            if (row->_newIcon->ActiveSelf()) text += " new";
            rows.push_back(text);
        }
        EXPECT_EQ(rows, c.rows);
        Close();
    }
}

TEST_F(GallanMemoryTest, TheLoveListShowsTheLastOpenStoryExceptInTheTutorial) {
    struct Case {
        const char* name;
        int chara;
        bool tutorial;
        bool moved;
    };
    const Case cases[] = {
        {"second story open", 1, false, true},
        {"only the first open", 2, false, false},
        {"in the tutorial", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty tutorialAt means the tutorial is still going on. The value is set in the local
        // user data and through the api object before the page opens, so that both agree.
        const std::string at = c.tutorial ? "" : "2026-01-01 10:00:00";
        LocalData::User->tutorialAt = at;
        ASSERT_TRUE(api.SetTutorialAt(playerId, at));
        ASSERT_TRUE(OpenMemory(ParamOf(c.chara, 0, true)));
        Step(30);
        // A position of 0 is the top of the list. With only the first story open there is nothing
        // to move to, so character 2 stays there just as the tutorial does.
        EXPECT_EQ(page->StoryListController()->scroller->ScrollPosition() > 0.0f, c.moved);
        Close();
    }
}

// The views field is the number of memory/story/view posts expected: 1 for a first reading, 0 for
// a re-read.
struct ReadCase {
    const char* name;
    const char* title;
    int storyId;
    int views;
    bool alreadyRead;
};

class GallanLoveReadTest : public GallanMemoryTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(GallanLoveReadTest, ALoveStoryIsReportedOnItsFirstReadingAndPlayed) {
    const auto& c = GetParam();
    ASSERT_TRUE(OpenMemory(ParamOf(1, 0, true)));
    // For character 1 the list opens moved down to the second story, so it goes back to the top
    // before a title is tapped, the first story's included.
    page->StoryListController()->scroller->SetScrollPosition(0.0f);
    Step(2);
    ASSERT_TRUE(TapLabel(c.title));
    Step(30);
    ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"恋愛ストーリー"}));
    EXPECT_EQ(TestSupport::OpenPopups().front().text, std::string(c.title) + "を読みますか？");
    // A popup without a cancel title compares as an empty text and fails the check, where reading
    // the optional directly would have no value to read.
    EXPECT_EQ(Popup::popupList().front()->options->cancelButtonTitle.value_or(""), "キャンセル");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    Step(2);
    EXPECT_EQ(Posts("memory/story/view").size(), static_cast<size_t>(c.views));
    if (c.views) {
        EXPECT_EQ(Posts("memory/story/view")[0], R"({"masterId":20012,"storyTypeId":2})");
    }
    EXPECT_EQ(ChangedTo(), "story");
    auto story = ChangedWith<StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->storyId, c.storyId);
    // The flag tells the story page whether this is a re-read, and it comes back to this page
    // later, where it decides whether a reward is announced.
    EXPECT_EQ(story->alreadyRead, c.alreadyRead);
    EXPECT_EQ(story->fromScene, StoryParam::FromScene::GALLAN_MEMORY);
    AbortChange();
}

INSTANTIATE_TEST_SUITE_P(Reads, GallanLoveReadTest,
                         ::testing::Values(ReadCase{"FirstReading", "放課後の約束", 20012, 1, false},
                                           ReadCase{"ReRead", "はじめまして", 20011, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
