/*
 * Drives the friend page through taps and popups against the dev server, then checks the requests
 * sent and the lists, counters and buttons left on the page. A test sets the server's relations
 * first and opens the page afterwards, because the page fetches its friends once and its tabs
 * reuse that result. Taps go through helpers that settle and step before the result is read.
 * Relation statuses recur as bare numbers: 0 for strangers, 1 for a request the player sent, 2 for
 * one received, 3 for friends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/InputField.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/friend/FriendController.h"
#include "pages/friend/FriendGiftConfirmPopup.h"
#include "pages/friend/FriendGiftPopup.h"
#include "pages/friend/FriendHistoryView.h"
#include "pages/friend/FriendSearch.h"
#include "pages/friend/FriendView.h"
#include "scene/params/FriendParam.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/MemoryButton.h"

namespace {

using Json = nlohmann::ordered_json;
using Page::Friend::FriendController;
using Page::Friend::FriendView;
using PAGE = SceneChangeParam::FriendParam::PAGE_TYPE;

// NPCs of the dev content: three named ones and a crowd "npc-crowd-001" on.
constexpr const char* MINATO = "npc-0000-0001";
constexpr const char* KAEDE = "npc-0000-0002";
constexpr const char* SORA = "npc-0000-0003";

// Pads to three digits by adding 1000 and cutting the leading 1: for 7, "1007" becomes "007". This
// holds for n up to 999; 1000 would give "000".
std::string Crowd(int n) {
    return "npc-crowd-" + std::to_string(1000 + n).substr(1);
}

// The friend page over the dev server's relations of the player and its NPCs; both sides read the
// dev content's tables (friend cap 50, 10 friend points a gift).
class FriendPageTest : public PagesTest::PageTest {
protected:
    // If an ASSERT fails here, gtest skips the test body but still runs TearDown, where resetting
    // a null master does nothing.
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        SetTime(NOW);
    }
    // Undoes SetUp in reverse: the clock and the tables go before the base fixture is taken down.
    void TearDown() override {
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }

    // The dates in the tests hang on this moment: the history's gifts lie one and two days before
    // it, and a gift sent now is announced for 5:00 on the next day.
    static constexpr const char* NOW = "2026-12-20 12:00:00";

    // Replaces the server's whole relation map, so a player left out becomes a stranger again and
    // an empty map clears all relations. A page already open keeps the lists it has fetched.
    void Relations(std::map<std::string, int, std::less<>> relations) {
        api.EditGameState(playerId, [&](Tools::DevGameState& state) { state.friends = relations; });
    }
    // `friends` crowd friends from the first, then `received` requests from the next ones.
    void CrowdRelations(int friends, int received) {
        // With 48 friends and 5 requests, crowd players 001 to 048 get status 3 and 049 to 053 get
        // status 2.
        std::map<std::string, int, std::less<>> relations;
        for (int i = 1; i <= friends + received; ++i)
            relations[Crowd(i)] = i <= friends ? 3 : 2;
        Relations(relations);
    }
    // A null param opens the page the way the menu does. The EXPECT does not stop the test, so
    // callers assert on the returned pointer before using it.
    FriendController* OpenPage(std::shared_ptr<SceneChangeParam::FriendParam> param) {
        auto* page = Open<FriendController>("friend", param);
        EXPECT_NE(page, nullptr);
        Settle();
        Step(3);
        return page;
    }
    static std::shared_ptr<SceneChangeParam::FriendParam> On(PAGE type) {
        auto param = std::make_shared<SceneChangeParam::FriendParam>();
        param->PageType = type;
        return param;
    }
    // The rows the list shows, top first.
    static std::vector<FriendView*> Rows(FriendController& page) {
        // Covers only the cells the scroller has active, not the whole list; tests that need all
        // entries read CurrentList. The cast drops the date headings of the history, which are
        // cells of another type.
        std::vector<FriendView*> rows;
        for (auto* cell : page.scroller->ActiveCellViews())
            if (auto* row = dynamic_cast<FriendView*>(cell)) rows.push_back(row);
        // Sorts by data index, so the result does not depend on the order in which the scroller
        // hands out its cells.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        return rows;
    }
    // The last entry counts as the top popup. With none open the title is empty, so a comparison
    // fails instead of reading past an empty list.
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    static std::string TopText() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().text;
    }
    // Returns whether the button was pressed, not whether its request succeeded. The settling and
    // the 30 steps let the answer and any follow-up popup arrive before the caller looks.
    bool Press(const std::string& label) {
        const bool pressed = TestSupport::PressButton(label);
        Settle();
        Step(30);
        return pressed;
    }
    // Takes a button by pointer, for rows where many buttons share one label. A null button gives
    // false.
    bool TapOn(ButtonBase* button) {
        const bool tapped = button && TestSupport::TapWhenReachable(button->GetGameObject());
        Settle();
        Step(30);
        return tapped;
    }
    // For the page's own tabs and buttons, found by label; it steps fewer frames than Press and
    // TapOn.
    bool TapPage(const std::string& label) {
        const bool tapped = TapLabel(label);
        Settle();
        Step(5);
        return tapped;
    }
    // A button without a text reads as an empty label.
    static std::string Label(ButtonBase* button) {
        auto* text = FriendView::LabelOf(button);
        return text ? text->GetText() : std::string();
    }
    // Looks only at the image's tint; whether the button reacts is a separate check through
    // IsEnable.
    static bool Grey(ButtonBase* button) {
        return button->GetGameObject()->GetComponent<Engine::Image>()->GetColor() == Engine::Color::grey();
    }
    // Asks for visibility in the hierarchy, so a button under a hidden parent counts as not shown,
    // as does a null one.
    static bool Shown(ButtonBase* button) { return button && button->GetGameObject()->ActiveInHierarchy(); }

    // Held by pointer so that the tables can be built after the base SetUp and dropped before the
    // base TearDown.
    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
};

// A null param and a param that names no page are different cases: the first lands on the friend
// list, the second on the search page with its recommendations.
TEST_F(FriendPageTest, TheMenuOpensTheListAndHomeTheRecommendationsWithOneFriendFind) {
    Relations({{MINATO, 3}, {KAEDE, 2}});
    struct Case {
        const char* from;
        std::shared_ptr<SceneChangeParam::FriendParam> param;
        PAGE shown;
        int searches;
    };
    const Case cases[] = {
        {"menu", nullptr, PAGE::LIST, 0},
        {"home", std::make_shared<SceneChangeParam::FriendParam>(), PAGE::SEARCH, 1},
        {"a link naming no page", On(PAGE::NONE), PAGE::SEARCH, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Starts the request counts afresh, so the expected numbers apply to this opening alone.
        api.ClearCalls();
        auto* page = OpenPage(c.param);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->currentPage, c.shown);
        EXPECT_EQ(Count("friend/find"), 1);
        EXPECT_EQ(Count("friend/search"), c.searches);
        if (c.searches) {
            EXPECT_EQ(LastPost("friend/search"), (Json{{"type", "Recommend"}, {"value", ""}}));
        }
        // Page switches reuse the friend list.
        ASSERT_TRUE(TapPage("承認待ち"));
        EXPECT_EQ(page->currentPage, PAGE::ACCEPT);
        // Only KAEDE, with status 2, waits for an answer; MINATO is already a friend and gives the
        // 1 in "1/50" below.
        ASSERT_EQ(Rows(*page).size(), 1u);
        EXPECT_EQ(Rows(*page)[0]->UserNameText->GetText(), "カエデ");
        EXPECT_TRUE(page->MenuAcceptButton->IsActiveLook());
        EXPECT_FALSE(page->MenuListButton->IsActiveLook());
        ASSERT_TRUE(TapPage("フレンド一覧"));
        EXPECT_EQ(Count("friend/find"), 1);
        EXPECT_EQ(page->ListCountText->GetText(), "フレンド数: 1/50");
        EXPECT_EQ(page->ListCount->_text->GetText(), "1");
        // One request received shows its badge; with none sent, the other badge stays hidden.
        EXPECT_TRUE(page->AcceptCount->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(page->RequestCount->GetGameObject()->ActiveSelf());
        // Removes the page and steps on, so the next case's taps by label do not meet two friend
        // pages.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// The limit counts characters, not bytes: the ten kana of the third case take 30 bytes in UTF-8
// and are still sent, while the eleven of the fourth are not.
TEST_F(FriendPageTest, TheSearchSendsOnlyTextsOfOneToTenCharacters) {
    auto* page = OpenPage(On(PAGE::SEARCH));
    ASSERT_NE(page, nullptr);
    Shot("friend_search");
    struct Case {
        const char* button;
        std::string typed;
        bool sent;
    };
    const Case cases[] = {
        {"ユーザー名検索", "", false},
        {"ユーザー名検索", "ミ", true},
        {"ユーザー名検索", "ミナトミナトミナトミ", true},
        {"ユーザー名検索", "ミナトミナトミナトミナ", false},
        {"ID検索", "12345", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Opening the search page has already sent one search for the recommendations, so each
        // case is measured against the count just before it.
        const int before = Count("friend/search");
        ASSERT_TRUE(TapPage(c.button));
        ASSERT_EQ(TopTitle(), c.button);
        auto* body = Engine::FindObjectOfType<Page::Friend::FriendSearch>();
        ASSERT_NE(body, nullptr);
        // The two popups share one body class; the button decides the prompt, the keyboard's
        // content type and the type sent with the search.
        const bool byId = std::string(c.button) == "ID検索";
        EXPECT_EQ(body->Comment->GetText(), byId ? "IDを入力してください" : "ユーザー名を入力してください");
        EXPECT_EQ(body->InputField->GetContentType() == Engine::InputField::ContentType::IntegerNumber, byId);
        body->InputField->SetText(c.typed);
        ASSERT_TRUE(Press("OK"));
        EXPECT_EQ(Count("friend/search"), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(LastPost("friend/search"),
                      (Json{{"type", byId ? "PlayerId" : "NickName"}, {"value", c.typed}}));
        }
    }
    // The name search found ミナト; the id search nobody.
    EXPECT_EQ(page->NothingUserText->GetText(), "該当のユーザーはいません");
    EXPECT_TRUE(page->NothingUserText->GetGameObject()->ActiveSelf());
}

// The cap is 50, so 48 friends leave room for two of the five requests. The batch sends those two
// and leaves three waiting; a second batch finds no room and sends nothing.
TEST_F(FriendPageTest, ABatchAcceptWithTwoPlacesLeftAcceptsTheFirstTwoThenOpensTheCapPopup) {
    CrowdRelations(48, 5);
    auto* page = OpenPage(nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ListCountText->GetText(), "フレンド数: 48/50");
    ASSERT_TRUE(TapPage("承認待ち"));
    Shot("friend_accept");
    ASSERT_FALSE(Rows(*page).empty());
    EXPECT_EQ(Label(Rows(*page)[0]->ActionButton.Get()), "承認");
    EXPECT_EQ(Label(Rows(*page)[0]->DenyButton.Get()), "拒否");
    // Copies the ids in list order before accepting, because the accept takes players out of the
    // list they are read from.
    std::vector<std::string> listed;
    for (const auto& f : page->CurrentList())
        listed.push_back(f.playerId.value_or(""));
    ASSERT_EQ(listed.size(), 5u);
    ASSERT_TRUE(TapOn(page->AllActionButton.Get()));
    EXPECT_EQ(TopTitle(), "フレンド承認");
    ASSERT_TRUE(Press("OK"));
    // Order matters as well as number: the two places go to the first two players listed.
    EXPECT_EQ(LastPost("friend/accept"), (Json{{"targetPlayerIdList", {listed[0], listed[1]}}}));
    EXPECT_EQ(page->viewList[PAGE::ACCEPT].size(), 3u);
    EXPECT_EQ(page->viewList[PAGE::LIST].size(), 50u);
    EXPECT_EQ(page->friendCount, 50);
    EXPECT_EQ(page->AcceptCount->_text->GetText(), "3");
    EXPECT_EQ(page->ListCount->_text->GetText(), "50");
    EXPECT_EQ(page->ListCountText->GetText(), "フレンド数: 50/50");

    ASSERT_TRUE(TapOn(page->AllActionButton.Get()));
    EXPECT_EQ(TopTitle(), "フレンド承認");
    // The title is the same as for the normal confirmation, so only the text tells that the cap
    // was hit.
    EXPECT_EQ(TopText(), "フレンド数が上限に達しています");
    ASSERT_TRUE(Press("OK"));
    // Still the one accept of the first batch; the capped attempt reached no server.
    EXPECT_EQ(Count("friend/accept"), 1);
}

TEST_F(FriendPageTest, ARequestPastTheCapOpensTheCapPopupAndSendsNothing) {
    CrowdRelations(50, 0);
    auto* page = OpenPage(On(PAGE::SEARCH));
    ASSERT_NE(page, nullptr);
    // The search page shows the places left instead of the total: 50 - 50 = 0.
    EXPECT_EQ(page->ListCountText->GetText(), "あと0件フレンド申請を行えます");
    auto rows = Rows(*page);
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(TapOn(rows[0]->ActionButton.Get()));
    EXPECT_EQ(TopTitle(), "フレンド申請");
    // The confirmation opens even at the cap; the refusal comes only after OK, and before any
    // request is sent.
    ASSERT_TRUE(Press("OK"));
    EXPECT_EQ(TopText(), "フレンド数が上限に達しています");
    EXPECT_EQ(Count("friend/register"), 0);
}

TEST_F(FriendPageTest, EachRowActionSendsItsRequestAndMovesThePlayer) {
    struct Case {
        const char* pageButton;
        int status;
        const char* button;  // "action" or "deny"
        const char* endpoint;
        // NONE means that no target list is checked, as for a player who was cancelled, rejected
        // or released.
        PAGE movedTo;
        int friendsAfter;
    };
    const Case cases[] = {
        {"フレンド検索", 0, "action", "friend/register", PAGE::LIST, 0},
        {"申請中", 1, "deny", "friend/cancel", PAGE::NONE, 0},
        {"承認待ち", 2, "action", "friend/accept", PAGE::LIST, 1},
        {"承認待ち", 2, "deny", "friend/reject", PAGE::NONE, 0},
        {"フレンド一覧", 3, "deny", "friend/release", PAGE::NONE, 0},
    };
    // The first recommendation, so its row is on screen whichever page lists it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + " " + c.button);
        // Status 0 is set up as an empty map, since a stranger has no relation entry at all.
        Relations(c.status ? std::map<std::string, int, std::less<>>{{MINATO, c.status}}
                           : std::map<std::string, int, std::less<>>{});
        api.ClearCalls();
        auto* page = OpenPage(nullptr);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(TapPage(c.pageButton));
        FriendView* row = nullptr;
        // Looks the row up by player id, because the recommendations may list other players beside
        // MINATO.
        for (auto* shown : Rows(*page))
            if (shown->friendData.playerId == std::optional<std::string>(MINATO)) row = shown;
        ASSERT_NE(row, nullptr);
        const bool action = std::string(c.button) == "action";
        ASSERT_TRUE(TapOn(action ? row->ActionButton.Get() : row->DenyButton.Get()));
        ASSERT_TRUE(Press("OK"));
        EXPECT_EQ(Count(c.endpoint), 1);
        EXPECT_EQ(LastPost(c.endpoint), (Json{{"targetPlayerIdList", {MINATO}}}));
        const auto& current = page->CurrentList();
        // Checks the page that was acted on: its list must have dropped the player whichever
        // request was sent.
        EXPECT_TRUE(std::none_of(current.begin(), current.end(), [](const Logic::Friend& f) {
            return f.playerId == std::optional<std::string>(MINATO);
        }));
        if (c.movedTo != PAGE::NONE) {
            EXPECT_EQ(page->viewList[c.movedTo].size(), 1u);
        }
        // Accepting raises the count from 0 to 1 and releasing lowers it from 1 to 0; the other
        // requests leave it at 0.
        EXPECT_EQ(page->friendCount, c.friendsAfter);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// A failed accept must leave nothing behind that the next success would run again. If it did, the
// second accept could file its player twice, and the sizes of 1 and 1 at the end would not hold.
TEST_F(FriendPageTest, AFailedRequestEndsItsChangeAndTheNextOneFilesOnce) {
    Relations({{SORA, 2}, {KAEDE, 2}});
    auto* page = OpenPage(nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapPage("承認待ち"));
    // Applies to the first accept only; the second one below goes through and moves its player.
    api.InjectResult("friend/accept", 10001, "受け付けられません");
    auto rows = Rows(*page);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(TapOn(rows[0]->ActionButton.Get()));
    ASSERT_TRUE(Press("OK"));
    // The app-wide error popup; the lists stay.
    const auto popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    ASSERT_FALSE(popups.back().buttons.empty());
    ASSERT_TRUE(Press(popups.back().buttons.front()));
    EXPECT_EQ(page->viewList[PAGE::ACCEPT].size(), 2u);
    EXPECT_EQ(page->viewList[PAGE::LIST].size(), 0u);
    // Reads the rows again instead of reusing the old pointers, since the scroller may have
    // rebuilt its cells meanwhile.
    rows = Rows(*page);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(TapOn(rows[0]->ActionButton.Get()));
    ASSERT_TRUE(Press("OK"));
    // One failed call and one successful call, with no automatic retry in between.
    EXPECT_EQ(Count("friend/accept"), 2);
    EXPECT_EQ(page->viewList[PAGE::ACCEPT].size(), 1u);
    EXPECT_EQ(page->viewList[PAGE::LIST].size(), 1u);
    EXPECT_EQ(page->friendCount, 1);
}

// The buttons depend on the page as well as on the status: status 1 gives a withdraw button among
// the sent requests, but a greyed request button on the search page.
TEST_F(FriendPageTest, RowsShowTheButtonsOfTheirPage) {
    struct Case {
        PAGE page;
        int status;
        bool canSendGift;
        bool action, deny, gift;
        const char* actionLabel;
        const char* denyLabel;
        bool actionGrey, giftEnabled;
    };
    const Case cases[] = {
        {PAGE::REQUSET, 1, false, false, true, false, "", "申請取り下げ", false, false},
        {PAGE::ACCEPT, 2, false, true, true, false, "承認", "拒否", false, false},
        {PAGE::LIST, 3, true, false, true, true, "", "フレンド解除", false, true},
        {PAGE::LIST, 3, false, false, true, true, "", "フレンド解除", false, false},
        {PAGE::SEARCH, 0, false, true, false, false, "申請する", "", false, false},
        {PAGE::SEARCH, 1, false, true, false, false, "申請する", "", true, false},
        {PAGE::HISTORY, 5, true, false, false, false, "", "", false, false},
    };
    auto* page = OpenPage(nullptr);
    ASSERT_NE(page, nullptr);
    // One cell recycled through every case: nothing of the last record may stay.
    auto* row = Engine::Instantiate(page->scrollItem->GetGameObject(), page->GetTransform())
                    ->GetComponent<FriendView>();
    row->GetGameObject()->SetActive(true);
    // The order of the cases matters. The gift button goes from enabled to disabled to hidden and
    // the action button from normal to grey to hidden, so a state that Create fails to reset shows
    // up in a later case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.page)) + "/" + std::to_string(c.status) +
                     (c.canSendGift ? " gift" : ""));
        Logic::Friend f;
        f.playerId = std::string(SORA);
        f.nickName = std::string("ソラ");
        f.status = c.status;
        f.canSendGift = c.canSendGift;
        f.friendLevelId = 2;
        f.levelId = 40;
        row->Create(f, c.page, {}, {});
        EXPECT_EQ(Shown(row->ActionButton.Get()), c.action);
        EXPECT_EQ(Shown(row->DenyButton.Get()), c.deny);
        EXPECT_EQ(Shown(row->GiftButton.Get()), c.gift);
        if (c.action) {
            EXPECT_EQ(Label(row->ActionButton.Get()), c.actionLabel);
            EXPECT_EQ(Grey(row->ActionButton.Get()), c.actionGrey);
            // Grey and disabled must go together: a grey button that still reacts, or a normal one
            // that does not, fails here.
            EXPECT_EQ(row->ActionButton->IsEnable(), !c.actionGrey);
        }
        if (c.deny) {
            EXPECT_EQ(Label(row->DenyButton.Get()), c.denyLabel);
        }
        if (c.gift) {
            EXPECT_EQ(row->GiftButton->IsEnable(), c.giftEnabled);
        }
        // The friend level is shown only on the friend list and in the history, yet its text is
        // filled in for every page, as the next check expects.
        EXPECT_EQ(row->FriendRelation->ActiveSelf(), c.page == PAGE::LIST || c.page == PAGE::HISTORY);
        EXPECT_EQ(row->RelationText->GetText(), "フレンドLv2");
        EXPECT_EQ(row->RankText->GetText(), "40");
    }
}

// Of the three gifts two were received, on the 19th and the 18th. Each gets a heading for its day,
// which makes four entries; the gift sent on the 19th must not appear among them.
TEST_F(FriendPageTest, TheHistoryListsEachDayUnderItsHeadingNewestFirst) {
    Relations({{MINATO, 3}, {SORA, 3}});
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        // Stored neither by date nor by direction, so both the filtering and the newest-first
        // order have to be produced after this.
        state.gifts = Json::array({{{"playerId", MINATO},
                                    {"sent", false},
                                    {"at", "2026-12-18 09:00:00"},
                                    {"giftId", 1},
                                    {"point", 10},
                                    {"arrived", true}},
                                   {{"playerId", SORA},
                                    {"sent", false},
                                    {"at", "2026-12-19 21:00:00"},
                                    {"giftId", 0},
                                    {"point", 10},
                                    {"arrived", true}},
                                   {{"playerId", MINATO},
                                    {"sent", true},
                                    {"at", "2026-12-19 08:00:00"},
                                    {"giftId", 0},
                                    {"point", 10}}});
    });
    auto* page = OpenPage(On(PAGE::HISTORY));
    ASSERT_NE(page, nullptr);
    // Activity 2 asks for gifts received, activity 1, further down, for gifts sent.
    EXPECT_EQ(LastPost("friend/activity"), (Json{{"friendActivityId", 2}}));
    EXPECT_TRUE(page->HistoryReceiveButton->IsActiveLook());
    std::vector<std::string> shown;
    std::vector<float> heights;
    for (int i = 0; i < static_cast<int>(page->CurrentList().size()); ++i) {
        const auto& f = page->CurrentList()[static_cast<std::size_t>(i)];
        // Headings are entries of the same list, marked isFake, with only their date filled in;
        // the first ten characters of createdAt are the day.
        shown.push_back(f.isFake ? f.createdAt->substr(0, 10) : f.nickName.value_or(""));
        heights.push_back(page->GetCellViewSize(*page->scroller, i));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2026-12-19", "ソラ", "2026-12-18", "ミナト"}));
    // Headings are lower than player rows, so the cell size must follow the kind of entry at each
    // index.
    EXPECT_EQ(heights, (std::vector<float>{55.0f, 126.34f, 55.0f, 126.34f}));
    std::vector<std::string> headings;
    for (auto* cell : page->scroller->ActiveCellViews())
        if (auto* heading = dynamic_cast<Page::Friend::FriendHistoryView*>(cell))
            headings.push_back(heading->DateText->GetText());
    // The active cells come in no assumed order, so the dates are sorted descending before the
    // comparison; the order on the page was checked through CurrentList above.
    std::sort(headings.rbegin(), headings.rend());
    EXPECT_EQ(headings, (std::vector<std::string>{"2026/12/19", "2026/12/18"}));
    Shot("friend_history");

    // The other direction: the gifts the player sent.
    ASSERT_TRUE(TapPage("贈ったギフト"));
    EXPECT_EQ(LastPost("friend/activity"), (Json{{"friendActivityId", 1}}));
    EXPECT_TRUE(page->HistorySendButton->IsActiveLook());
    // One heading and one row, since the player sent a single gift; index 1 is the row.
    ASSERT_EQ(page->CurrentList().size(), 2u);
    EXPECT_EQ(page->CurrentList()[1].nickName, std::optional<std::string>("ミナト"));
}

TEST_F(FriendPageTest, AGiftToOneFriendSendsTheMessageShownAsChosenAndGreysTheButton) {
    Relations({{SORA, 3}});
    // The client and the server both start from 100 points, so the 110 after the gift agrees with
    // the 100, 110 and (+10) of the confirmation.
    LocalData::User->friend_ = 100;
    api.EditGameState(playerId, [](Tools::DevGameState& state) { state.user["friend"] = 100; });
    auto* page = OpenPage(nullptr);
    ASSERT_NE(page, nullptr);
    Shot("friend_list");
    auto rows = Rows(*page);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(Shown(rows[0]->GiftButton.Get()));
    ASSERT_TRUE(TapOn(rows[0]->GiftButton.Get()));
    EXPECT_EQ(TopTitle(), "ギフトを贈る");
    auto* body = Engine::FindObjectOfType<Page::Friend::FriendGiftPopup>();
    ASSERT_NE(body, nullptr);
    // ソラ is at relation level 2, whose message is row 2.
    EXPECT_EQ(body->sayHello->captionText->GetText(), "いつもありがとう！");
    EXPECT_EQ(body->sayHello->options.size(), 1u);
    // Level 1 has two messages, level 3 none.
    EXPECT_EQ(Page::Friend::FriendGiftPopup::MessageIds(1), (std::vector<int>{1, 4}));
    EXPECT_TRUE(Page::Friend::FriendGiftPopup::MessageIds(3).empty());
    EXPECT_EQ(body->ptText->GetText(), "10");
    Shot("friend_gift");
    ASSERT_TRUE(Press("OK"));
    // The gift id is the id of the message chosen in the dropdown, here the only one that level 2
    // offers.
    EXPECT_EQ(LastPost("friend/gift"), (Json{{"targetPlayerIdList", {SORA}}, {"giftIdList", {2}}}));
    EXPECT_EQ(LocalData::User->friend_, 110);
    EXPECT_EQ(TopTitle(), "ギフトを贈る");
    auto* confirm = Engine::FindObjectOfType<Page::Friend::FriendGiftConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->userComment->GetText(),
              "<color=#F05C8D>ソラ</color>さんにギフトを贈りました\nギフトは2026/12/21 "
              "AM5:00にフレンドのマイページに届きます");
    EXPECT_EQ(confirm->prevPt->GetText(), "100");
    EXPECT_EQ(confirm->nextPt->GetText(), "110");
    EXPECT_EQ(confirm->plusPt->GetText(), "(+10)");
    ASSERT_TRUE(Press("OK"));
    // After the only friend has received a gift, the record, the page's gift-to-all button and the
    // row's own button must all be spent, without the list being fetched again.
    EXPECT_FALSE(page->CurrentList()[0].canSendGift);
    EXPECT_FALSE(page->GiftButton->IsEnable());
    EXPECT_FALSE(Rows(*page)[0]->GiftButton->IsEnable());
}

// The comment multiplies the friends who can get a gift by 10 points: 3 friends make 30pt. No
// single friend is shown, as the gift goes to all of them.
TEST_F(FriendPageTest, AGiftToEveryFriendAsksForThePointsAndSendsNoMessages) {
    Relations({{MINATO, 3}, {KAEDE, 3}, {SORA, 3}});
    auto* page = OpenPage(nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->GiftButton.Get()));
    auto* body = Engine::FindObjectOfType<Page::Friend::FriendGiftPopup>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->commentText->GetText(), "3人のフレンドにギフトを贈りますか\n30pt 獲得できます");
    EXPECT_FALSE(body->friendView->ActiveSelf());
    ASSERT_TRUE(Press("OK"));
    const Json post = LastPost("friend/gift");
    // A gift without a message carries id 0, and the list still needs one entry per target, so
    // three friends give three zeros.
    EXPECT_EQ(post["giftIdList"], (Json{0, 0, 0}));
    EXPECT_EQ(post["targetPlayerIdList"].size(), 3u);
    // The first OK sent the gifts; this one closes the confirmation that follows, after which the
    // button must be spent.
    ASSERT_TRUE(Press("OK"));
    EXPECT_FALSE(page->GiftButton->IsEnable());
    EXPECT_TRUE(Grey(page->GiftButton.Get()));
}

}  // namespace
