/*
 * Drives the daily, beginner and birthday panels frame by frame and checks what is on screen at
 * each moment. A test fills the user's bonus lists, opens the page, waits for the wanted panel
 * type and then sends taps or the back key between steps. Most expectations are frame counts
 * worked out from the fixture's message lengths, so changing those messages moves the timings
 * here. Tests that loop over several cases must tear the page down between rounds, because the
 * lists, the page pointer and running tweens otherwise carry over.
 */
#include <gtest/gtest.h>

#include <map>

#include "Core/Transform.h"
#include "LoginBonusFixture.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/loginbonus/BeginnerLoginBonus.h"
#include "pages/loginbonus/BirthdayLoginBonus.h"
#include "pages/loginbonus/DailyLoginBonus.h"
#include "pages/loginbonus/LoginBonusItem.h"

namespace LoginBonusTest {
namespace {

using namespace Page::LoginBonus;

// Adds the opening of a daily panel and a recorder of when each part of its presentation first
// shows.
class LoginBonusBoardTest : public LoginBonusFixture {
protected:
    // The first daily panel, shown.
    DailyLoginBonus* OpenDaily(int day, int count = 1) {
        // The ids 10, 11 and so on keep bonuses for the same day apart, so a count of 2 gives two
        // panels in a row. Earlier entries stay in the list; a caller that opens twice clears it
        // first.
        for (int i = 0; i < count; ++i)
            Lists().Daily.push_back(Bonus(DAILY, day, 10 + i));
        if (!OpenPage()) return nullptr;
        DailyLoginBonus* daily = nullptr;
        // The lambda also assigns the panel it finds. A helper that returns a value cannot use
        // ASSERT_TRUE, so a timeout is recorded here and the caller's own ASSERT_TRUE on the null
        // result stops the test.
        EXPECT_TRUE(StepUntil([&] { return (daily = ShownAs<DailyLoginBonus>()) != nullptr; }));
        return daily;
    }
    // The text as typed so far: empty before the first message, then growing character by
    // character.
    static std::string Typed(const LoginBonusBoard& board) { return board._messageText->GetText(); }
    // Frames from now to each moment of the presentation.
    std::map<std::string, int> Timeline(DailyLoginBonus& daily) {
        std::map<std::string, int> at;
        // Keeps the first frame at which a condition holds; later frames do not overwrite it.
        auto note = [&](const std::string& name, bool now, int frame) {
            if (now && !at.count(name)) at[name] = frame;
        };
        // Stops at the prompt or after 600 frames, which is 10 s. A moment that never came has no
        // key, which the caller tests before it reads the frame.
        for (int frame = 0; frame < 600 && !at.count("prompt"); ++frame) {
            const std::string text = Typed(daily);
            note("logo shown", Alpha(daily._logoObj.Get()) >= 1.0f, frame);
            note("message 1", !text.empty(), frame);
            note("message 1 typed", text == "一つ目の言葉", frame);
            // Message 2 is recognised as any text other than message 1, so it may be looked for
            // only once message 1 was complete; otherwise the half-typed first line would match.
            // Message 3 waits for message 2 in the same way.
            note("message 2", at.count("message 1 typed") && text != "一つ目の言葉", frame);
            note("push", daily.PushedItem() != nullptr, frame);
            note("message 2 typed", text == "今日は報酬3だよ", frame);
            note("message 3", at.count("message 2 typed") && text != "今日は報酬3だよ", frame);
            note("message 3 typed", text == "また明日ね", frame);
            note("prompt", daily._tapObj->ActiveSelf() && daily._completeAll, frame);
            Step();
        }
        return at;
    }
};

TEST_F(LoginBonusBoardTest, DailyPanelKeepsItsTimeline) {
    auto* daily = OpenDaily(3);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->_charaVoiceQueNames, (std::vector<std::string>{"login_01"}));
    const auto at = Timeline(*daily);
    // The typed lines have 6, 8 and 5 characters. Message 1 runs from 1.2 to 1.2 + 0.3 = 1.5 s,
    // message 2 starts after the pause at 3.0 and ends at 3.4, message 3 runs from 4.9 to 5.15,
    // and the last pause brings the prompt at 6.65 s.
    struct Case {
        const char* moment;
        float seconds;
    };
    // Logo fade 1.0 s, slide 1.2 s; messages at 0.05 s a character, each followed by 1.5 s.
    const Case cases[] = {{"logo shown", 1.0f},
                          {"message 1", 1.2f},
                          {"message 1 typed", 1.5f},
                          {"message 2", 3.0f},
                          {"push", 3.0f},
                          {"message 2 typed", 3.4f},
                          {"message 3", 4.9f},
                          {"message 3 typed", 5.15f},
                          {"prompt", 6.65f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        ASSERT_TRUE(at.count(c.moment));
        EXPECT_NEAR(at.at(c.moment), Frames(c.seconds), 3);
    }
    // Compared exactly, without the 3-frame tolerance, since both must happen in the same frame.
    EXPECT_EQ(at.at("push"), at.at("message 2")) << "the push comes with message 2";
    Shot("loginbonus_daily_prompt");
    TapScreen();
    EXPECT_TRUE(daily->Ended());
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }, 10));
}

TEST_F(LoginBonusBoardTest, TapsBeforeThePromptCompleteTweensButNeverEndThePanel) {
    auto* daily = OpenDaily(3);
    ASSERT_TRUE(daily);
    // During the entrance: it ends at once and message 1 follows.
    Step(10);
    TapScreen();
    EXPECT_FALSE(daily->Ended());
    EXPECT_EQ(Alpha(daily->_logoObj.Get()), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return !Typed(*daily).empty(); }, 5));
    // While typing: the whole line at once, then the full pause.
    TapScreen();
    EXPECT_EQ(Typed(*daily), "一つ目の言葉");
    // Counted from the tap that completed the line, so the result is the whole pause of 90 frames
    // even though typing was cut short.
    const int pause = FramesUntil([&] { return Typed(*daily) != "一つ目の言葉"; });
    EXPECT_NEAR(pause, Frames(1.5f), 3) << "a tap never shortens the pause";
    // During the pause nothing is left to complete; the panel still runs.
    for (int i = 0; i < 6 && !daily->_completeAll; ++i) {
        TapScreen();
        EXPECT_FALSE(daily->Ended());
        Step(20);
    }
    ASSERT_TRUE(StepUntil([&] { return daily->_completeAll; }, 600));
    EXPECT_FALSE(daily->Ended());
    EXPECT_FALSE(WentHome());
    TapScreen();
    EXPECT_TRUE(daily->Ended());
    EXPECT_FALSE(daily->GetGameObject()->ActiveSelf());
}

TEST_F(LoginBonusBoardTest, TheBackKeyEndsThePanelOnceInEveryState) {
    struct Case {
        const char* state;
        float afterSeconds;
    };
    // The times fall inside the stretches of the daily timeline: entrance up to 1.2 s, typing up
    // to 1.5, pause up to 3.0, then message 2 with the push, and the prompt from 6.65.
    const Case cases[] = {{"entrance", 0.3f},
                          {"message 1", 1.3f},
                          {"pause", 2.0f},
                          {"message 2 and push", 3.1f},
                          {"prompt", 7.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // OpenDaily appends, so the two bonuses of the previous round have to go first.
        Lists().Daily.clear();
        auto* first = OpenDaily(3, 2);
        ASSERT_TRUE(first);
        Step(Frames(c.afterSeconds));
        BackKey();
        EXPECT_TRUE(first->Ended());
        auto* second = ShownAs<DailyLoginBonus>();
        ASSERT_TRUE(second);
        EXPECT_NE(second, first);
        Step(10);
        EXPECT_FALSE(second->Ended()) << "one press, one panel";
        EXPECT_EQ(ShownCount(), 1);
        // The next round opens a new page. The pointer is cleared because the fixture's Shown()
        // would otherwise walk the panels of a destroyed page, and tweens still running from this
        // round are killed before the next one starts.
        Engine::Object::DestroyImmediate(page->GetGameObject());
        page = nullptr;
        Platform::Tween::Tweens::KillAll();
        Step();
    }
}

// Either input alone would end the first panel at its prompt. Together they must not skip the
// second panel or complete its entrance.
TEST_F(LoginBonusBoardTest, TapAndBackKeyInOneFrameStartOneNextPanelWhoseEntranceRunsInFull) {
    auto* first = OpenDaily(3, 2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(StepUntil([&] { return first->_completeAll; }, 600));
    TapAndBackInOneFrame();
    EXPECT_TRUE(first->Ended());
    auto* second = ShownAs<DailyLoginBonus>();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Ended());
    EXPECT_LT(Alpha(second->_logoObj.Get()), 1.0f) << "the entrance was not completed by the same tap";
    EXPECT_TRUE(Typed(*second).empty());
    const int toMessage = FramesUntil([&] { return !Typed(*second).empty(); });
    // The input helper may already have run a frame or two of the second entrance, hence a wider
    // tolerance around the 72 frames.
    EXPECT_NEAR(toMessage, Frames(1.2f), 5);
    EXPECT_FALSE(WentHome());
}

TEST_F(LoginBonusBoardTest, DayCellsMarkPastDaysAndPushTodaysCopy) {
    auto* daily = OpenDaily(3);
    ASSERT_TRUE(daily);
    std::vector<LoginBonusItem*> cells;
    // The search goes through all descendants, inactive ones included; the parent check keeps just
    // the direct children, so an item under _maskObj is not taken for a day cell.
    for (auto* item : daily->_itemListObj->GetComponentsInChildren<LoginBonusItem>(true))
        if (item->GetTransform()->Parent() == daily->_itemListObj->GetTransform()) cells.push_back(item);
    ASSERT_EQ(cells.size(), 7u);
    for (auto* cell : cells) {
        const int day = cell->Reward().day;
        SCOPED_TRACE(day);
        EXPECT_EQ(cell->_day->GetText(), std::to_string(day));
        EXPECT_EQ(cell->_getObj->ActiveSelf(), day < 3) << "only past days carry the mark";
        EXPECT_FALSE(cell->_effect->ActiveSelf());
        // The fixture gives day 5 a thumbnail; the other days show their quantity, for example 30
        // on day 3.
        EXPECT_EQ(cell->_itemNumber->GetText(), day == 5 ? "" : std::to_string(10 * day))
            << "a thumbnail row shows no quantity";
        EXPECT_EQ(cell->_numberImage->GetSprite()->Name(), "number");
    }
    EXPECT_EQ(cells[4]->_itemImage->GetSprite()->Name(), "thumb5");
    EXPECT_EQ(cells[0]->_itemImage->GetSprite()->Name(), "1_1");
    EXPECT_EQ(daily->_loginBonusItem.Get(), cells[2]);

    ASSERT_TRUE(StepUntil([&] { return daily->PushedItem() != nullptr; }, 400));
    auto* pushed = daily->PushedItem();
    EXPECT_EQ(pushed->GetTransform()->Parent(), daily->_maskObj->GetTransform());
    // The seven cells hold sibling indices 0 to 6, so index 7 draws the mask and the copy inside
    // it over them.
    EXPECT_EQ(daily->_maskObj->GetTransform()->GetSiblingIndex(), 7) << "after the cells";
    EXPECT_EQ(pushed->GetTransform()->LocalPosition(), cells[2]->GetTransform()->LocalPosition());
    EXPECT_EQ(Alpha(cells[2]->GetGameObject()), 0.0f) << "today's cell hides under its copy";
    EXPECT_EQ(pushed->Reward().day, 3);
    // Ten frames into the push the growth is still running, so the tap below has something to
    // complete.
    Step(10);
    EXPECT_GT(pushed->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_LT(pushed->GetTransform()->LocalScale().x, 1.6f);
    // A tap completes the growth; the glow it starts keeps turning.
    TapScreen();
    EXPECT_FLOAT_EQ(pushed->GetTransform()->LocalScale().x, LoginBonusItem::PUSH_SCALE);
    EXPECT_TRUE(pushed->_effect->ActiveSelf());
    EXPECT_TRUE(pushed->Glow().IsPlaying());
    const auto angle = pushed->_effect->GetTransform()->LocalEulerAngles().z;
    Step(20);
    EXPECT_NE(pushed->_effect->GetTransform()->LocalEulerAngles().z, angle);
    TapScreen();
    EXPECT_TRUE(pushed->Glow().IsPlaying()) << "endless loops outlive every tap";
    Shot("loginbonus_daily_push");
}

TEST_F(LoginBonusBoardTest, WithoutARowForTodayNothingIsPushedAndTheMessagesGoOn) {
    // The fixture's daily rewards stop at day 7, so day 9 matches no row and today's cell stays
    // unset.
    auto* daily = OpenDaily(9);
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->_loginBonusItem);
    ASSERT_TRUE(StepUntil([&] { return daily->_completeAll; }, 800));
    EXPECT_EQ(daily->PushedItem(), nullptr);
    EXPECT_FALSE(daily->_maskObj->ActiveSelf());
}

TEST_F(LoginBonusBoardTest, BeginnerCharactersChooseTheirGroups) {
    // The beginner rows name one, two and three characters on days 1, 2 and 3. With three, the
    // second and third move to the duo group and the single right one hides.
    struct Case {
        int day;
        bool left, right, duo;
    };
    for (const Case& c :
         {Case{1, true, false, false}, Case{2, true, true, false}, Case{3, true, false, true}}) {
        SCOPED_TRACE(c.day);
        Lists().Beginner.clear();
        Lists().Beginner.push_back(Bonus(BEGINNER, c.day));
        ASSERT_TRUE(OpenPage());
        BeginnerLoginBonus* beginner = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (beginner = ShownAs<BeginnerLoginBonus>()) != nullptr; }));
        Step(2);
        EXPECT_EQ(beginner->_memberLeft->ActiveSelf(), c.left);
        EXPECT_EQ(beginner->_memberRight->ActiveSelf(), c.right);
        EXPECT_EQ(beginner->_memberRightDuo->ActiveSelf(), c.duo);
        EXPECT_EQ(beginner->_memberLeftImage->GetSprite()->Name(), "p1_1_smile");
        if (c.right) {
            EXPECT_EQ(beginner->_memberRightImage->GetSprite()->Name(), "p2_1_smile");
        }
        if (c.duo) {
            EXPECT_EQ(beginner->_memberRightDuoLeftImage->GetSprite()->Name(), "p2_1_smile");
            EXPECT_EQ(beginner->_memberRightDuoRightImage->GetSprite()->Name(), "p3_1_smile");
        }
        EXPECT_TRUE(beginner->_charaVoiceQueNames.empty()) << "no voice";
        // The logo fades as long as it slides: 1.2 s.
        Step(Frames(1.0f));
        EXPECT_LT(Alpha(beginner->_logoObj.Get()), 1.0f);
        Step(Frames(0.25f));
        EXPECT_EQ(Alpha(beginner->_logoObj.Get()), 1.0f);
        // The day list stays where the template put it.
        if (c.day == 3) {
            ASSERT_TRUE(StepUntil([&] { return beginner->_completeAll; }, 800));
            Shot("loginbonus_beginner_three");
        }
        Engine::Object::DestroyImmediate(page->GetGameObject());
        page = nullptr;
        Platform::Tween::Tweens::KillAll();
        Step();
    }
}

// Message 1's pictures do not load: the characters keep the template's pictures and the panel
// goes on instead of waiting for the back key.
TEST_F(LoginBonusBoardTest, BeginnerGoesOnWhenItsPicturesFailToLoad) {
    // Day 2 asks for this second character's picture. It has to be gone before the page opens and
    // starts loading.
    bundles.bundles.erase("partial/textures/member/story/p2_1_smile");
    Lists().Beginner.push_back(Bonus(BEGINNER, 2));
    ASSERT_TRUE(OpenPage());
    BeginnerLoginBonus* beginner = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (beginner = ShownAs<BeginnerLoginBonus>()) != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return !Typed(*beginner).empty(); }, 200));
    EXPECT_TRUE(beginner->_memberLeft->ActiveSelf());
    EXPECT_TRUE(beginner->_memberRight->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return beginner->_completeAll; }, 800));
}

TEST_F(LoginBonusBoardTest, ABirthdayCellShowsNoDayNumber) {
    Lists().Birthday.push_back(Bonus(BIRTHDAY, 1));
    ASSERT_TRUE(OpenPage());
    BirthdayLoginBonus* birthday = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (birthday = ShownAs<BirthdayLoginBonus>()) != nullptr; }));
    // The birthday reward table has a single row, for day 1, with quantity 10.
    auto* cell = birthday->_loginBonusItem.Get();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->_day->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->_numberImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->_itemNumber->GetText(), "10");
}

}  // namespace
}  // namespace LoginBonusTest
