/*
 * Checks the birth date popup that stands before a purchase: which years, months and days it
 * offers, when OK can be pressed, and what is registered. The page test opens the popup from a
 * fake bundle, picks values by tapping the dropdowns and follows two confirmations to the calls
 * recorded by the scripted sdk. A second test checks the date text and the date rule without any
 * page.
 */
#include <gtest/gtest.h>

#include "Assets/TemplateAsset.h"
#include "FakeBundles.h"
#include "PurchasePageTest.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "pages/purchase/AgeVerificationPopup.h"
#include "pages/purchase/AgeVerificationTemplate.h"
#include "ui/ButtonBase.h"

namespace {

using Components::AgeVerificationPopup;
using TestSupport::ScriptedAnswer;

class AgeVerificationTest : public PurchaseTest::PurchasePageTest {
protected:
    void SetUp() override {
        PurchasePageTest::SetUp();
        bundles.immediate = true;
        bundles.bundles["initial/components/popup/ageverification"] = {
            std::make_shared<Engine::TemplateAsset>("AgeVerificationPopup",
                                                    std::string(Page::Purchase::AGE_VERIFICATION_TEMPLATE))};
        // Answers the registration with success by default, so the flow can go on to the call that
        // follows it.
        sdk->SetDefault("RegisterAge", ScriptedAnswer::Done());
    }
    AgeVerificationPopup* OpenBody() {
        AC::AgeVerificationPopup();
        AgeVerificationPopup* body = nullptr;
        // The predicate stores what it finds, so `body` is the found popup or still null when the
        // wait ran out. Callers have to check it.
        EXPECT_TRUE(
            StepUntil([&] { return (body = Engine::FindObjectOfType<AgeVerificationPopup>()) != nullptr; }));
        Step(30);
        return body;
    }
    // Opens the list by a tap and taps the option `text`.
    bool Choose(const Engine::ObjectRef<Engine::Dropdown>& list, const std::string& text) {
        if (!TestSupport::TapWhenReachable(list->GetGameObject())) return false;
        Step(2);
        for (auto* item : list->ListItems()) {
            // The separator is part of the match: "2" is looked for as ": 2", which the item
            // ending in ": 12" does not match.
            if (item->Name().ends_with(": " + text)) {
                if (!TestSupport::TapWhenReachable(item)) return false;
                Step(20);
                return true;
            }
        }
        return false;
    }
    // Reads the top popup afresh at each call and takes its second button, so a popup with two
    // buttons must be open.
    static ButtonBase* Ok() {
        const auto& popups = Popup::popupList();
        return popups.back()->buttonList[1].Get();
    }
    UiTest::FakeBundles bundles;
};

TEST_F(AgeVerificationTest, TheYearsRunToTheServerYearAndOnlyRealDatesEnableOk) {
    auto* body = OpenBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(TopTitle(), "年齢確認");
    EXPECT_EQ(Top().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    const auto& years = body->_year2->options;
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front().text, "1900");
    EXPECT_EQ(years.back().text, "2026");
    EXPECT_EQ(body->_year2->captionText->GetText(), "1990");
    EXPECT_EQ(body->_month2->options.size(), 12u);
    EXPECT_EQ(body->_day2->options.size(), 31u);
    EXPECT_EQ(body->Year(), 1990);
    EXPECT_EQ(body->Month(), 1);
    EXPECT_EQ(body->Day(), 1);
    EXPECT_TRUE(Ok()->IsEnable());

    // The steps build on one another from 1990/1/1. April 31 is refused and April 30 accepted;
    // changing the month to February makes the 30th invalid, and the 29th stays invalid in 1990.
    // It is valid in the leap years 1992 and 2000 but not in 1900.
    const struct {
        const char* list;
        const char* value;
        bool enabled;
    } steps[] = {{"month", "4", true},    {"day", "31", false},  {"day", "30", true},
                 {"month", "2", false},   {"day", "29", false},  {"year", "1992", true},
                 {"year", "1900", false}, {"year", "2000", true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.list) + " " + step.value);
        const auto& list = std::string(step.list) == "year"    ? body->_year2
                           : std::string(step.list) == "month" ? body->_month2
                                                               : body->_day2;
        ASSERT_TRUE(Choose(list, step.value));
        EXPECT_EQ(Ok()->IsEnable(), step.enabled);
        if (std::string(step.value) == "29" && std::string(step.list) == "day")
            Shot("age_verification_invalid");
    }
    EXPECT_EQ(body->Year(), 2000);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    // The first OK leads to a popup that names the chosen date; the count after the second OK
    // shows a single registration.
    EXPECT_NE(Top().text.find("2000年2月29日"), std::string::npos) << Top().text;
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    ASSERT_EQ(sdk->CountOf("RegisterAge"), 1);
    for (const auto& call : sdk->Calls())
        if (call.operation == "RegisterAge") {
            EXPECT_NE(call.arguments.find("2000-02-29"), std::string::npos);
        }
    // Registered: the purchase page is asked for again.
    EXPECT_EQ(sdk->Calls().back().operation, "VerifyAge");
}

TEST(AgeVerificationPopup, DatesAreCheckedInTheirExactForm) {
    // The text is padded with zeros and keeps an impossible day as it is, so 2001, 4, 31 gives
    // "2001/04/31" and it is left to IsDate to refuse it. A century is a leap year only when 400
    // divides it, hence 2000 but not 1900.
    const struct {
        int year, month, day;
        const char* text;
        bool real;
    } cases[] = {{1990, 1, 1, "1990/01/01", true},   {2001, 4, 31, "2001/04/31", false},
                 {2001, 2, 29, "2001/02/29", false}, {2004, 2, 29, "2004/02/29", true},
                 {1900, 2, 29, "1900/02/29", false}, {2000, 2, 29, "2000/02/29", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AgeVerificationPopup::DateText(c.year, c.month, c.day), c.text);
        EXPECT_EQ(AgeVerificationPopup::IsDate(c.text), c.real);
    }
}

}  // namespace
