/*
 * Checks which line the home screen's character speaks and when it changes, depending on the
 * server clock, the running period, the line on show and the player's tutorial state. SetUp puts a
 * small table of lines for character 3 into the master data and a player past the tutorial into
 * LocalData, and Make builds the view by hand. Two tests ask for the choice alone through Drawn;
 * the other two run the view through Initialize, taps and passing time. Clock and player are
 * global, so the clock has to be set before the view reads it.
 */
#include <gtest/gtest.h>

#include <set>

#include "Core/GameObject.h"
#include "MasterDataFixture.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "ui/ButtonBase.h"

namespace {

using Engine::DateTime;
using Engine::GameObject;
using Page::Mypage::MypageCharacterConciergeView;
using Zelvin::Game::GameDateTime;

class ConciergeViewTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト"}});
        // Type 1 has no period, while type 2 runs for six days in December 2031. The tests' March
        // days therefore see type 1 alone.
        master.Put<DTO::DTOCharaConciergeHomeType>(
            "chara/concierge/home/type",
            {{1, 1, "", "", "いつもの"}, {2, 2, "2031-12-20 00:00:00", "2031-12-26 00:00:00", "冬"}});
        // The second value is the type from the table above and the third the time band, where 0
        // fits any hour. Row 10 is the line kept for the tutorial, row 20 the whole period set. At
        // 9:00 in March, band 1, this leaves rows 1, 2 and 10.
        master.Put<DTO::DTOCharaConciergeHome>("chara/concierge/home/3",
                                               {
                                                   {1, 1, 0, 1, "normal", "いつでも", ""},
                                                   {2, 1, 1, 1, "smile", "朝", ""},
                                                   {3, 1, 2, 2, "normal", "昼", ""},
                                                   {4, 1, 3, 2, "normal", "午後", ""},
                                                   {5, 1, 4, 2, "smile", "夕方", ""},
                                                   {6, 1, 5, 3, "shy", "夜", ""},
                                                   {10, 1, 0, 1, "smile", "案内", ""},
                                                   {20, 2, 0, 3, "smile", "冬だけ", ""},
                                               });
        LocalData::User = std::make_shared<User>();
        LocalData::User->nominateCharaId = 3;
        LocalData::User->tutorialAt = std::string("2031-01-01 00:00:00");
    }
    void TearDown() override {
        // Player and clock outlive the fixture, so they are dropped here lest the next test start
        // with them.
        LocalData::User.reset();
        GameDateTime::SetInstance(nullptr);
        Fixture::TearDown();
    }

    MypageCharacterConciergeView* Make() {
        auto* go = GameObject::CreateUI("Concierge", canvas->GetTransform());
        view = go->AddComponent<MypageCharacterConciergeView>();
        view->nameText = GameObject::CreateUI("Name", go->GetTransform())->AddComponent<Engine::Text>();
        view->serifText = GameObject::CreateUI("Serif", go->GetTransform())->AddComponent<Engine::Text>();
        view->imageNameText = GameObject::CreateUI("Image", go->GetTransform())->AddComponent<Engine::Text>();
        // The tap area covers the canvas, as the home's does the character.
        auto* tap = MakeButton("Tap", {1136.0f, 640.0f});
        tap->GetTransform()->SetParent(go->GetTransform(), false);
        view->_characterConciergeViewClickable = tap;
        return view;
    }

    // Collects the ids that can come up at `now` with line `shown` on display; 0 matches no row
    // and so excludes none. The choice is random, hence the 200 draws: with three equally likely
    // lines the chance of missing one is about 1 in 10^34. Needs Make first.
    std::set<int> Drawn(const DateTime& now, bool first, int shown = 0) {
        GameDateTime::Reset(now);
        DTO::DTOCharaConciergeHome current{};
        current.id = shown;
        std::set<int> ids;
        for (int i = 0; i < 200; ++i)
            ids.insert(view->GetConciergeMaster(3, current, first).id);
        return ids;
    }

    TestSupport::MasterDataFixture master;
    MypageCharacterConciergeView* view = nullptr;
};

TEST_F(ConciergeViewTest, LinesFollowTheTimeBandOfTheServerClock) {
    Make();
    // The cases stand on both sides of the band limits: 4:59 still belongs to the night band 5 and
    // brings row 6, 5:00 starts band 1 with row 2. From 17:00 to 18:00 no band applies, which
    // leaves the band 0 rows 1 and 10.
    struct Case {
        int hour, minute;
        std::set<int> ids;
    } cases[] = {
        {4, 59, {1, 6, 10}},  {5, 0, {1, 2, 10}},  {10, 59, {1, 2, 10}}, {11, 0, {1, 3, 10}},
        {16, 59, {1, 4, 10}}, {17, 0, {1, 10}},    {17, 30, {1, 10}},    {18, 0, {1, 5, 10}},
        {20, 59, {1, 5, 10}}, {21, 0, {1, 6, 10}}, {23, 59, {1, 6, 10}}, {0, 0, {1, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(Drawn(DateTime(2031, 3, 1, c.hour, c.minute, 0), true), c.ids);
    }
    // The clock still stands at the last case, midnight, which belongs to the band that began at
    // 21:00.
    EXPECT_EQ(MypageCharacterConciergeView::GetCurrentTimeType(), 5);
    GameDateTime::Reset(DateTime(2031, 3, 1, 17, 30, 0));
    EXPECT_EQ(MypageCharacterConciergeView::GetCurrentTimeType(), -1);
}

TEST_F(ConciergeViewTest, APeriodSetShowsAloneFirstThenWithTheRegularLinesButNeverTheSameTwice) {
    Make();
    const DateTime winter(2031, 12, 24, 17, 0, 0);
    EXPECT_EQ(Drawn(winter, true), (std::set<int>{20}));
    EXPECT_EQ(Drawn(winter, false, 20), (std::set<int>{1, 10}));
    EXPECT_EQ(Drawn(winter, false, 1), (std::set<int>{10, 20}));
    // The period's last instant does not count as running.
    EXPECT_EQ(Drawn(DateTime(2031, 12, 26, 0, 0, 0), true), (std::set<int>{1, 6, 10}));

    LocalData::User->tutorialAt = std::string();
    EXPECT_EQ(Drawn(DateTime(2031, 3, 1, 9, 0, 0), false), (std::set<int>{10}));
    EXPECT_EQ(Drawn(DateTime(2031, 3, 1, 9, 0, 0), false, 10), (std::set<int>{0}));
}

TEST_F(ConciergeViewTest, ShowsALineAndChangesItOnATapAndEveryThirtySeconds) {
    GameDateTime::Reset(DateTime(2031, 3, 1, 9, 0, 0));
    Make();
    bool loaded = false;
    view->Initialize([&] { loaded = true; }, false, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(view->nameText->GetText(), "ミナト");
    const int first = view->_currentConciergeMaster.id;
    EXPECT_TRUE(first == 1 || first == 2 || first == 10);
    EXPECT_EQ(view->imageNameText->GetText(),
              MypageCharacterConciergeView::MemberStoryImageName(3, view->_currentConciergeMaster.imageId,
                                                                 view->_currentConciergeMaster.expression));
    EXPECT_FLOAT_EQ(view->_remainingTime, 30.0f);

    std::vector<int> shown{first};
    for (int i = 0; i < 6; ++i) {
        Engine::InputSimulator sim;
        sim.Wait(15);  // taps closer than the button's touch limit are one
        ASSERT_TRUE(sim.Tap(view->_characterConciergeViewClickable->GetGameObject()));
        sim.Run();
        shown.push_back(view->_currentConciergeMaster.id);
        EXPECT_NE(shown[shown.size() - 1], shown[shown.size() - 2]);
    }
    // Counted from the last tap, 29 s stay within the 30 s a line lasts and 30.5 s go past them. A
    // second change would need 60 s, so the comparison cannot meet a line that has come round
    // again.
    const int beforeWait = view->_currentConciergeMaster.id;
    RunFor(29.0);
    EXPECT_EQ(view->_currentConciergeMaster.id, beforeWait);
    RunFor(1.5);
    EXPECT_NE(view->_currentConciergeMaster.id, beforeWait);

    // A second Initialize does nothing and does not call back.
    bool again = false;
    view->Initialize([&] { again = true; }, false, true);
    EXPECT_FALSE(again);
}

TEST_F(ConciergeViewTest, InTheTutorialOnlyTheGuideLineShowsAndNothingChangesByItself) {
    GameDateTime::Reset(DateTime(2031, 3, 1, 9, 0, 0));
    LocalData::User->tutorialAt = std::string();
    Make();
    // The loaded callback may be empty.
    view->Initialize({}, true, true);
    EXPECT_EQ(view->_currentConciergeMaster.id, 10);
    EXPECT_EQ(view->serifText->GetText(), "案内");
    // Long enough for two changes at 30 s each, had the tutorial not stopped them.
    RunFor(61.0);
    EXPECT_EQ(view->_currentConciergeMaster.id, 10);
    EXPECT_EQ(MypageCharacterConciergeView::VoiceSheetName(3), "02_mypage03");
    EXPECT_EQ(MypageCharacterConciergeView::VoiceSheetName(12), "02_mypage12");
}

}  // namespace
