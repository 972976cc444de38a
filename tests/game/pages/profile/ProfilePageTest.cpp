/*
 * Checks the text rules of the profile, then the profile page and the title page against a dev
 * server with built content and a fixed clock. ProfilePageTest gives the server's player a small
 * team and points the held LocalData::User at that player; TrophyPageTest builds on it and adds
 * owned titles to both sides. The tests tap through the real widgets, then compare the last
 * request sent, the texts shown and the held user. Server state has to be in place before a page
 * is opened, because the tests read what the page loaded on opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/profile/HeroineNameEditPopup.h"
#include "pages/profile/LoveProgressListContent.h"
#include "pages/profile/LoveProgressListItem.h"
#include "pages/profile/PlayRecordContent.h"
#include "pages/profile/ProfileContent.h"
#include "pages/profile/ProfileTopScene.h"
#include "pages/profile/SelfIntroductionEditPopup.h"
#include "pages/profile/TrophyController.h"
#include "pages/profile/TrophyListContent.h"
#include "pages/profile/TrophySelect.h"
#include "pages/profile/TrophyView.h"
#include "pages/profile/UserNameEditPopup.h"
#include "scene/params/ProfileParam.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"
#include "ui/TabButton.h"
#include "ui/cards/TrophyDetailPopup.h"
#include "ui/cards/TrophyIcon.h"
#include "ui/icon/Icon.h"

namespace {

using Json = nlohmann::ordered_json;
using Page::Profile::LoveProgressListItem;
using Page::Profile::ProfileContent;
using Page::Profile::ProfileTopScene;

// The player whose profile is opened as somebody else's; the page shows the name ソラ for it.
constexpr const char* SORA = "npc-0000-0003";

TEST(ProfileRules, TheStoryProgressReadsTheChapterAndEpisodeOfTheLastReadStory) {
    struct Case {
        int read;
        const char* text;
    };
    // In these rows the last digit gives the episode and the two digits before it the chapter:
    // 2151 splits into 2, 15 and 1 and reads as chapter 15, episode 1. The leading digit of a
    // four-digit value does not show in the text. 0 is a case of its own and gives chapter 1 with
    // nothing read, while 5 gives chapter 0.
    const Case cases[] = {{1023, "2話 3/5 進行中"},
                          {0, "1話 0/5 進行中"},
                          {5, "0話 5/5 進行中"},
                          {45, "4話 5/5 進行中"},
                          {2151, "15話 1/5 進行中"}};
    for (const auto& c : cases)
        EXPECT_EQ(LoveProgressListItem::StoryProgress(c.read), c.text) << c.read;
}

// The largest unit that is not zero is named and the rest is dropped: 15 days and 1 hour give 15
// days, 2 hours and 1 minute give 2 hours, and 30 seconds give 0 minutes. A text that is no date
// gives a dash instead of an error.
TEST(ProfileRules, TheLastLoginNamesDaysHoursOrMinutes) {
    const auto now = *Engine::DateTime::TryParse("2026-12-20 12:00:00");
    EXPECT_EQ(ProfileContent::LastLoginText(std::string("2026-12-05 11:00:00"), now), "15日前");
    EXPECT_EQ(ProfileContent::LastLoginText(std::string("2026-12-20 09:59:00"), now), "2時間前");
    EXPECT_EQ(ProfileContent::LastLoginText(std::string("2026-12-20 11:59:30"), now), "0分前");
    EXPECT_EQ(ProfileContent::LastLoginText(std::string("?"), now), "ー");
}

// The profile page against the dev server; the running player is the server's player.
class ProfilePageTest : public PagesTest::PageTest {
protected:
    // The base SetUp comes first because it provides the server and the player that the later
    // lines use. The ASSERTs end SetUp at a failed content load, so the master data and the
    // player's edits are not built on missing content.
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        SetTime(NOW);
        LocalData::User->playerId = playerId;
        // The player was made before the content was loaded: the new player's team of three.
        api.EditGameState(playerId, [](Tools::DevGameState& state) {
            state.user["Card"] = Json::array();
            // Gives cards 1 to 3 the master ids 1001, 2001 and 3001. The deck below refers to the
            // card ids, not the master ids, and its slots 4 and 5 hold 0 for no card.
            for (int i = 1; i <= 3; ++i)
                state.user["Card"].push_back(
                    {{"id", i}, {"masterId", i * 1000 + 1}, {"experience", 0}, {"talent", 0}});
            state.user["Deck"] = Json::array({{{"name", ""},
                                               {"deckNo", 1},
                                               {"id", 1},
                                               {"userCardId1", 1},
                                               {"userCardId2", 2},
                                               {"userCardId3", 3},
                                               {"userCardId4", 0},
                                               {"userCardId5", 0},
                                               {"masterId", 3},
                                               {"attribute", 0}}});
        });
        LocalData::User->nickName = std::string("テスト");
    }
    // The clock and the master data belong to this fixture and are given back before the base
    // tears down what they were set up on.
    void TearDown() override {
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }
    static constexpr const char* NOW = "2026-12-20 12:00:00";

    // Returns a value, so it can use only EXPECT here, as gtest allows ASSERT just in void
    // functions. Callers therefore repeat the null check with ASSERT before they use the page.
    ProfileTopScene* OpenPage(std::shared_ptr<SceneChangeParam::ProfileParam> param = nullptr) {
        auto* page = Open<ProfileTopScene>("profile/top", param);
        EXPECT_NE(page, nullptr);
        Settle();
        Step(10);
        return page;
    }
    // Reads the labels in child order, which is what the tests compare. A child without a text is
    // skipped, so the result can be shorter than the number of children.
    static std::vector<std::string> Tabs(ProfileTopScene& page) {
        std::vector<std::string> labels;
        for (int i = 0; i < page._tabArea->ChildCount(); ++i)
            if (auto* text =
                    page._tabArea->GetChild(i)->GetGameObject()->GetComponentInChildren<Engine::Text>(true))
                labels.push_back(text->GetText());
        return labels;
    }
    // A null button gives false instead of a crash. The waiting is done in either case, so that
    // requests and animations set off by the tap have had time to run before the caller looks.
    bool TapOn(ButtonBase* button) {
        const bool tapped = button && TestSupport::TapWhenReachable(button->GetGameObject());
        Settle();
        Step(30);
        return tapped;
    }
    bool Press(const std::string& label) {
        const bool pressed = TestSupport::PressButton(label);
        Settle();
        Step(40);
        return pressed;
    }

    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
};

TEST_F(ProfilePageTest, TheOwnProfileShowsItsTabsNamesIdAndTheTeamWithPlaceholders) {
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(LastPost("profile/view"), (Json{{"playerId", playerId}}));
    EXPECT_EQ(Tabs(*page), (std::vector<std::string>{"プロフィール", "プレイ状況", "恋の状況"}));
    auto* content = page->_profileContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->_userNameText->GetText(), "テスト");
    EXPECT_EQ(content->_heroineLastNameText->GetText(), "苗字：山田");
    EXPECT_EQ(content->_heroineFirstNameText->GetText(), "名前：花子");
    EXPECT_EQ(content->_userIdText->GetText(), playerId);
    // The new player's first team holds three cards.
    ASSERT_EQ(content->_favoriteTeamCardList.size(), 5u);
    ASSERT_TRUE(page->_profileInfo.User);
    EXPECT_EQ(page->_profileInfo.User->Card.size(), 3u);
    EXPECT_EQ(page->_profileInfo.User->Deck.size(), 1u);
    int cards = 0;
    // The list has five entries whatever the team holds, so its size says nothing about the cards.
    // An entry counts when it has an icon with a level text; the two empty slots add nothing,
    // which leaves 3.
    for (const auto& icon : content->_favoriteTeamCardList)
        cards += icon && !icon->level->GetText().empty();
    EXPECT_EQ(cards, 3);
    Shot("profile_own");

    ASSERT_TRUE(TapOn(content->_userIdCopyButton.Get()));
    EXPECT_EQ(Engine::Application::Clipboard(), playerId);

    ASSERT_TRUE(TapLabel("プレイ状況"));
    Step(5);
    ASSERT_NE(page->_playRecordContent.Get(), nullptr);
    EXPECT_EQ(page->_playRecordContent->_playDateCountText->GetText(), "1日");
    EXPECT_FALSE(content->GetGameObject()->ActiveSelf());
    Shot("profile_play_record");
    // The tab is already open at this point, so a second tap on it must not load the profile
    // again. The count is taken just before the tap, because opening the page has already sent a
    // request.
    const int views = Count("profile/view");
    ASSERT_TRUE(TapLabel("プレイ状況"));
    EXPECT_EQ(Count("profile/view"), views);
}

TEST_F(ProfilePageTest, TheLoveProgressShowsEveryCharacterWithItsLastReadStory) {
    auto story = std::make_shared<::User::UserStory>();
    auto love = std::make_shared<::User::UserStoryLove>();
    // Only character 1 gets an entry. Its 1023 must show as chapter 2, episode 3, while the second
    // row has no entry and must read like a stored 0.
    love->charaId = 1;
    love->readedStoryId = 1023;
    story->Love.push_back(love);
    LocalData::User->Story = story;
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapLabel("恋の状況"));
    Step(5);
    auto* content = page->_loveProgressListContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->_charaList.size(), 12u);
    std::vector<std::string> progress;
    std::vector<LoveProgressListItem*> rows;
    // The scroller is asked for its active cells, which need not be as many as the 12 characters,
    // so the test demands no more than two rows. They are sorted by dataIndex because the order of
    // the active cells is not relied upon.
    for (auto* cell : content->_loveProgressListScroller->ActiveCellViews())
        if (auto* row = dynamic_cast<LoveProgressListItem*>(cell)) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_storyProgressText->GetText(), "2話 3/5 進行中");
    EXPECT_EQ(rows[1]->_storyProgressText->GetText(), "1話 0/5 進行中");
    EXPECT_EQ(rows[0]->_charaNameText->GetText(), "一条 蒼真");
    Shot("profile_love");
}

TEST_F(ProfilePageTest, AnotherPlayersProfileShowsTheLastLoginAndTitlesAndLeavesTheHeldUserAlone) {
    // The whole held user is kept as JSON, so that any field overwritten by the other player's
    // answer shows up in the comparison after loading.
    const std::string before = LocalData::User->ToJson();
    auto param = std::make_shared<SceneChangeParam::ProfileParam>();
    param->playerId = SORA;
    auto* page = OpenPage(param);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Count("profile/view"), 1);
    ASSERT_TRUE(page->_profileInfo.Friend) << "answered";
    EXPECT_EQ(Tabs(*page), (std::vector<std::string>{"プロフィール", "プレイ状況", "称号一覧"}));
    auto* content = page->_profileContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->_userNameText->GetText(), "ソラ");
    // Counted from the fixture's fixed NOW; with a running clock the number of days would change
    // from run to run.
    EXPECT_EQ(content->_lastLoginText->GetText(), "15日前");
    // The id text that the own profile fills is not there at all on another player's page, so code
    // that writes to it has to allow for null.
    EXPECT_EQ(content->_userIdText.Get(), nullptr);
    EXPECT_EQ(LocalData::User->ToJson(), before);
    Shot("profile_other");
    ASSERT_TRUE(TapLabel("称号一覧"));
    Step(5);
    ASSERT_NE(page->_trophyListContent.Get(), nullptr);
    // Nine titles of both kinds, three to a row.
    EXPECT_EQ(page->_trophyListContent->_trophyList.size(), 3u);
    EXPECT_FALSE(page->_favoriteTeamLeaderImage->GetGameObject()->ActiveSelf());
}

TEST_F(ProfilePageTest, EditsSendTheTrimmedAndCutValuesAndOnlyWhatWasEdited) {
    // The beginning of `what` selects the popup to open, `typed` holds one text per input field in
    // field order, and `sent` lists the non-empty fields the request must carry. With `enabled`
    // false, `sent` is not read.
    struct Case {
        const char* what;
        std::vector<std::string> typed;
        bool enabled;
        Json sent;
    };
    // Blanks at the ends go first, then the length is cut: the ten letters become the eight of
    // "abcdefgh", and a family name of seven becomes five. The emoji takes two UTF-16 units, so
    // seven letters and the emoji make nine; it is dropped whole rather than split. The order of
    // the rows matters, because they run on one page and the checks after the loop expect the
    // values of the last accepted edits.
    const Case cases[] = {
        {"name of blanks", {"  "}, false, {}},
        {"name around ten letters", {"  abcdefghij "}, true, {{"nickName", "abcdefgh"}}},
        {"name with an emoji at the cut", {"abcdefg\xF0\x9F\x98\x80"}, true, {{"nickName", "abcdefg"}}},
        {"family name of seven, no given name", {"ABCDEFG", ""}, false, {}},
        {"family name of seven and a given name",
         {"ABCDEFG", "xy"},
         true,
         {{"lastName", "ABCDE"}, {"firstName", "xy"}}},
        {"introduction with an inner line break",
         {"  よろしく\nね  "},
         true,
         {{"introduction", "よろしく\nね"}}},
        {"introduction of blanks", {"   "}, false, {}},
    };
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* content = page->_profileContent.Get();
    ASSERT_NE(content, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        // rfind with position 0 tests for a prefix, so "family name ..." does not match "name" and
        // falls through to the heroine's popup.
        ButtonBase* opener = what.rfind("name", 0) == 0    ? content->_userNameEditButton.Get()
                             : what.rfind("intro", 0) == 0 ? content->_selfIntroductionEditButton.Get()
                                                           : content->_heroineNameEditButton.Get();
        ASSERT_TRUE(TapOn(opener));
        // A body counts only while it is active in the hierarchy, so a closed one from an earlier
        // row that can still be found does not supply the fields.
        std::vector<Components::InputFieldBase*> fields;
        if (auto* body = Engine::FindObjectOfType<Page::Profile::UserNameEditPopup>();
            body && body->GetGameObject()->ActiveInHierarchy() && what.rfind("name", 0) == 0)
            fields = {body->_userNameInput.Get()};
        for (auto* body : Engine::FindObjectsOfType<Page::Profile::HeroineNameEditPopup>())
            if (body->GetGameObject()->ActiveInHierarchy())
                fields = {body->_lastNameInput.Get(), body->_firstNameInput.Get()};
        for (auto* body : Engine::FindObjectsOfType<Page::Profile::SelfIntroductionEditPopup>())
            if (body->GetGameObject()->ActiveInHierarchy()) fields = {body->_selfIntroductionInput.Get()};
        // Must come before the loop, which indexes `typed` by field. It also catches a wrong popup
        // in part, as the heroine's has two fields and the others one.
        ASSERT_EQ(fields.size(), c.typed.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->SetText(c.typed[i]);
        const auto& popup = Popup::popupList().back();
        ASSERT_TRUE(popup);
        // The second button is the confirming one. Its state is read after the texts are set,
        // since it depends on them.
        auto* ok = popup->buttonList.size() > 1 ? popup->buttonList[1].Get() : nullptr;
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->IsEnable(), c.enabled);
        // A refused input is left through cancel, so the popup is gone before the next row opens
        // its own.
        if (!c.enabled) {
            ASSERT_TRUE(Press("キャンセル"));
            continue;
        }
        const int edits = Count("profile/edit");
        ASSERT_TRUE(Press("変更する"));
        EXPECT_EQ(Count("profile/edit"), edits + 1);
        Json sent = LastPost("profile/edit");
        // Fields that were not edited may travel as empty strings; they are taken out so that just
        // the edited ones are compared. The iterator is renewed from erase, since the erased one
        // is no longer valid.
        for (auto it = sent.begin(); it != sent.end();)
            it = it.value() == "" ? sent.erase(it) : std::next(it);
        // ordered_json also compares the order of the keys. Parsing both sides again as plain json
        // sorts them, so lastName and firstName may come in either order.
        EXPECT_EQ(nlohmann::json::parse(sent.dump()), nlohmann::json::parse(c.sent.dump()));
        EXPECT_TRUE(Popup::popupList().empty() || !Popup::popupList().back()->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(content->_userNameText->GetText(), "abcdefg");
    EXPECT_EQ(content->_heroineLastNameText->GetText(), "苗字：ABCDE");
    EXPECT_EQ(content->_selfIntroductionText->GetText(), "よろしく\nね");
    EXPECT_EQ(LocalData::User->nickName, std::optional<std::string>("abcdefg"));
}

TEST_F(ProfilePageTest, ARefusedEditKeepsThePopupOpenWithWhatWasTyped) {
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* content = page->_profileContent.Get();
    ASSERT_TRUE(TapOn(content->_userNameEditButton.Get()));
    auto* body = Engine::FindObjectOfType<Page::Profile::UserNameEditPopup>();
    ASSERT_NE(body, nullptr);
    body->_userNameInput->SetText("新しい名前");
    Shot("profile_name_edit");
    // The refusal has to be in place before the button is pressed, as the press sends the request
    // that it answers.
    api.InjectResult("profile/edit", 10001, "使えない名前です");
    ASSERT_TRUE(Press("変更する"));
    EXPECT_EQ(content->_userNameText->GetText(), "テスト");
    bool editOpen = false;
    // Looks through the open popups instead of at the top one, because the message about the
    // refusal may lie above the edit popup.
    for (const auto& popup : TestSupport::OpenPopups())
        editOpen |= popup.title == "ユーザー名変更";
    EXPECT_TRUE(editOpen);
    EXPECT_EQ(body->_userNameInput->GetText(), "新しい名前");
}

}  // namespace

namespace {

using Page::Profile::MyTrophy;
using Page::Profile::TrophyController;
using Page::Profile::TrophyView;

// The title page for a player who owns titles 1, 2, 4 and 5 and wears 1 as the main title; the
// dev content has seven normal titles (1, 2, 4 to 8), event title 3 started and event title 9 not.
class TrophyPageTest : public ProfilePageTest {
protected:
    void SetUp() override {
        ProfilePageTest::SetUp();
        // The record ids and the title ids differ from the third entry on: record 3 is title 4 and
        // record 4 is title 5. A mix-up of `id` and `masterId` would therefore show in the tests.
        const Json owned = Json::array({{{"id", 1}, {"masterId", 1}},
                                        {{"id", 2}, {"masterId", 2}},
                                        {{"id", 3}, {"masterId", 4}},
                                        {{"id", 4}, {"masterId", 5}}});
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            state.user["Trophy"] = owned;
            state.user["trophyId1"] = 1;
            state.user["trophyId2"] = 0;
        });
        // The same titles go into the held user, so that it and the server agree on what is owned.
        // They pass through User::FromJson to become the typed list the user holds.
        auto held = ::User::FromJson(Json{{"Trophy", owned}, {"trophyId1", 1}, {"trophyId2", 0}}.dump());
        ASSERT_TRUE(held.Ok());
        LocalData::User->Trophy = held.Value()->Trophy;
        LocalData::User->trophyId1 = 1;
        bundles.immediate = true;
        // The detail popup's template is served from memory under the bundle path, so a long tap
        // can build the popup without a bundle on disk.
        bundles.bundles["initial/components/popup/trophydetailpopup"] = {
            std::make_shared<Engine::TemplateAsset>("TrophyDetailPopup",
                                                    std::string(Components::TrophyDetailPopup::TEMPLATE))};
    }
    UiTest::FakeBundles bundles;
    TrophyController* OpenTitles(std::shared_ptr<SceneChangeParam::TrophyParam> param = nullptr) {
        auto* page = Open<TrophyController>("trophy", param);
        EXPECT_NE(page, nullptr);
        Step(20);
        // The tips come the first time.
        while (!TestSupport::OpenPopups().empty() && Press("閉じる")) {
        }
        Settle();
        return page;
    }
    static std::vector<TrophyView*> Rows(TrophyController& page) {
        std::vector<TrophyView*> rows;
        for (auto* cell : page.trophyListScroller->ActiveCellViews())
            if (auto* row = dynamic_cast<TrophyView*>(cell)) rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        return rows;
    }
    // Finds the icon through the position in the filtered list, three titles to a row: row 1, icon
    // 1 is entry 1 * 3 + 1 = 4. With seven titles, row 2, icon 1 would be entry 7, and the bounds
    // check skips it. The result is null when the filter hides the title or its row is not active,
    // so callers should know that it is on screen.
    static Components::TrophyIcon* IconOf(TrophyController& page, int mstId) {
        for (auto* row : Rows(page))
            for (std::size_t i = 0; i < row->trophyIconList.size(); ++i) {
                const std::size_t at = static_cast<std::size_t>(row->dataIndex) * 3 + i;
                if (at < page.myTrophyList.size() && page.myTrophyList[at].mstId == mstId)
                    return row->trophyIconList[i].Get();
            }
        return nullptr;
    }
    // Searches the full list, so it finds a title whatever the filter shows. The pointer leads
    // into the page's own list and is best fetched anew after a tap, as the tests do.
    static const MyTrophy* Entry(const TrophyController& page, int mstId) {
        for (const auto& entry : page.AllTrophyList)
            if (entry.mstId == mstId) return &entry;
        return nullptr;
    }
};

TEST_F(TrophyPageTest, OpenedForTheSubSlotATapWearsAFreeTitleThereAndSendsNoTwo) {
    auto param = std::make_shared<SceneChangeParam::TrophyParam>();
    param->trophyEditType = SceneChangeParam::TrophyParam::EditType::SUB;
    auto* page = OpenTitles(param);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->MainTrophySelect->isSelected);
    EXPECT_TRUE(page->SubTrophySelect->isSelected);
    // Seven normal titles: three rows, the last with one icon.
    EXPECT_EQ(page->GetNumberOfCells(*page->trophyListScroller), 3);
    auto rows = Rows(*page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2]->trophyIconList[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[2]->trophyIconList[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[2]->trophyIconList[2]->GetGameObject()->ActiveSelf());
    Shot("trophy_normal");

    // The main title cannot be tapped; a free owned one can.
    const int before = Count("profile/trophy");
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(IconOf(*page, 1)->GetGameObject()));
    sim.Run();
    Settle();
    EXPECT_EQ(Count("profile/trophy"), before);
    ASSERT_TRUE(TapOn(IconOf(*page, 4)->Button()));
    // The request names the slot by `no`: 2 for the sub title here and 1 for the main title
    // further down. The server, the page and the held user must all end up with title 4 in the sub
    // slot.
    EXPECT_EQ(LastPost("profile/trophy"), (Json{{"no", 2}, {"masterId", 4}}));
    EXPECT_EQ(page->subTrophyId, 4);
    EXPECT_TRUE(Entry(*page, 4)->isSubSelected);
    EXPECT_EQ(LocalData::User->trophyId2, 4);

    // The main selector moves the mark; later taps go to the main slot.
    ASSERT_TRUE(TapOn(page->MainTrophySelect->icon->Button()));
    EXPECT_TRUE(page->MainTrophySelect->isSelected);
    EXPECT_FALSE(page->SubTrophySelect->isSelected);
    ASSERT_TRUE(TapOn(IconOf(*page, 5)->Button()));
    EXPECT_EQ(LastPost("profile/trophy"), (Json{{"no", 1}, {"masterId", 5}}));
    EXPECT_FALSE(Entry(*page, 1)->isMainSelected);
    EXPECT_TRUE(Entry(*page, 5)->isMainSelected);
}

TEST_F(TrophyPageTest, TheFilterCyclesAndTheEventTabWaitsForAStartedEventTitle) {
    auto* page = OpenTitles();
    ASSERT_NE(page, nullptr);
    struct FilterStep {
        const char* label;
        std::size_t shown;
    };
    EXPECT_EQ(page->SortText->GetText(), "全て");
    // One tap moves the filter one step, so the order of the rows is fixed and the third tap is
    // back at the start. Of the seven normal titles four are owned, which leaves 7 - 4 = 3 locked.
    for (const FilterStep& s : {FilterStep{"解放済", 4}, FilterStep{"未解放", 3}, FilterStep{"全て", 7}}) {
        ASSERT_TRUE(TapOn(page->SortButton.Get()));
        EXPECT_EQ(page->SortText->GetText(), s.label);
        EXPECT_EQ(page->myTrophyList.size(), s.shown);
        if (std::string(s.label) == "解放済") Shot("trophy_owned");
    }
    ASSERT_TRUE(page->eventTrophyButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(TapOn(page->eventTrophyButton->Button()));
    // Title 9 is listed as well although it has not started; one started event title is enough for
    // the tab to appear.
    ASSERT_EQ(page->myTrophyList.size(), 2u);
    EXPECT_EQ(page->myTrophyList[0].mstId, 3);
    Shot("trophy_event");

    // Long before: no event title has started.
    Engine::Object::Destroy(page->GetGameObject());
    Step(2);
    SetTime("2025-12-01 12:00:00");
    page = OpenTitles();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->eventTrophyButton->GetGameObject()->ActiveSelf());
}

TEST_F(TrophyPageTest, ALongTapOpensTheDetailAndARefusedChangeShowsWhatIsWornAgain) {
    auto* page = OpenTitles();
    ASSERT_NE(page, nullptr);
    auto* locked = IconOf(*page, 6);
    ASSERT_NE(locked, nullptr);
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(locked->Button()->GetGameObject(), 50));
    sim.Run();
    Settle();
    Step(30);
    // back() on an empty list is undefined, so a missing popup is turned into an empty title and
    // fails as a plain mismatch.
    EXPECT_EQ(TestSupport::OpenPopups().empty() ? std::string() : TestSupport::OpenPopups().back().title,
              "称号詳細");
    Shot("trophy_detail");
    ASSERT_TRUE(Press("閉じる") || Press("OK"));

    api.InjectResult("profile/trophy", 10001, "その称号は設定できません");
    ASSERT_TRUE(TapOn(IconOf(*page, 2)->Button()));
    const auto popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    // The refusal's message is closed by its first button, whatever its label, before the marks
    // are checked. Title 1 must be marked again and title 2 not, although title 2 was the one
    // tapped.
    ASSERT_TRUE(Press(popups.back().buttons.front()));
    EXPECT_EQ(page->mainTrophyId, 1);
    EXPECT_TRUE(Entry(*page, 1)->isMainSelected);
    EXPECT_FALSE(Entry(*page, 2)->isMainSelected);
}

}  // namespace
