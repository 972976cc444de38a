/*
 * Checks that the footer's buttons reach the installed page-change and history-back hooks, and
 * that a back action set on the footer takes precedence. Both hooks write to one list, so a single
 * comparison covers targets and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Templates.h"
#include "UiFixture.h"
#include "ui/Footer.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

class FooterTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        Footer::RegisterTemplate();
        // The hooks capture the fixture, so TearDown uninstalls them before the footer and the
        // base fixture go.
        change = Footer::Changer().Install([this](const std::string& page) { pages.push_back(page); });
        back = Footer::Back().Install([this] { pages.push_back("<back>"); });
    }
    void TearDown() override {
        change.Uninstall();
        back.Uninstall();
        Footer::DestoryInstance();
        UiTest::Fixture::TearDown();
    }
    void TapButton(Footer* footer, const char* name) {
        InputSimulator sim;
        // A failed assertion here leaves only this helper, and the test body carries on.
        ASSERT_TRUE(sim.Tap(footer->GetTransform()->Find(name)->GetGameObject()));
        sim.Run();
        Step(20);
    }
    Strings pages;
    Footer::PageChange::Token change;
    Footer::HistoryBack::Token back;
};

TEST_F(FooterTest, ButtonsChangePagesAndTheBackOverrideWins) {
    EXPECT_EQ(Footer::Instance(), nullptr);
    auto* footer = InstantiateAs<Footer>(Footer::TEMPLATE, canvas->GetTransform());
    Step();
    EXPECT_EQ(Footer::Instance(), footer);
    TapButton(footer, "StoryButton");
    TapButton(footer, "QuestButton");
    TapButton(footer, "MyRoomButton");
    TapButton(footer, "BackButton");
    // While set, this replaces the history hook, so the second back tap logs "override"; clearing
    // it brings "<back>" again for the third.
    footer->backButtonAction = [this] { pages.push_back("override"); };
    TapButton(footer, "BackButton");
    footer->backButtonAction = nullptr;
    TapButton(footer, "BackButton");
    EXPECT_EQ(pages, (Strings{"story", "quest/top", "myroom", "<back>", "override", "<back>"}));
    footer->SetVisible(false);
    EXPECT_FALSE(footer->GetGameObject()->ActiveSelf());
}

}  // namespace
