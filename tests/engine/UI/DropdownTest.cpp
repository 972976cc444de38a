/*
 * Drives a dropdown both through its methods and through simulated taps, and checks the value, the
 * caption, the open list and the change reports. Build() assembles the widget and hooks a listener
 * that appends to a vector in the fixture, which the tests compare with the reports they expect.
 * Options must be added after Build() before a value can be chosen.
 */
#include <gtest/gtest.h>

#include "Core/Templates.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UITest.h"

using namespace Engine;

namespace {

class Dropdowns : public UITest::Fixture {
protected:
    // A dropdown at (400, 500) whose inactive template lists items 40 px high below it.
    Dropdown* Build() {
        // The event system is needed for the tests that tap; without it no press would reach the
        // dropdown.
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* go = MakeRect(canvas->GetTransform(), "dropdown", {400, 500}, {200, 40});
        go->AddComponent<Image>();
        auto* dropdown = go->AddComponent<Dropdown>();
        auto* caption = MakeRect(go->GetTransform(), "caption", {400, 500}, {180, 40});
        dropdown->captionText = caption->AddComponent<Text>();
        // The caption lies over the dropdown, so with its raycastTarget off a tap at (400, 500)
        // hits the dropdown's Image and not the text.
        dropdown->captionText->raycastTarget = false;

        // The template spans 280 to 480 in height and so touches the lower edge of the dropdown at
        // 480. Its item, 440 to 480, fills the top row.
        auto* tmpl = MakeRect(go->GetTransform(), "Template", {400, 380}, {200, 200});
        auto* content = MakeRect(tmpl->GetTransform(), "Content", {400, 380}, {200, 200});
        auto* item = MakeRect(content->GetTransform(), "Item", {400, 460}, {200, 40});
        item->AddComponent<Image>();
        auto* toggle = item->AddComponent<Toggle>();
        (void)toggle;
        auto* label = MakeRect(item->GetTransform(), "Label", {400, 460}, {180, 40});
        dropdown->itemText = label->AddComponent<Text>();
        dropdown->itemText->raycastTarget = false;
        dropdown->templateRect = tmpl->GetTransform()->AsRect();
        // The template is switched off after its parts are wired up, so it neither shows nor takes
        // hits itself while the list is closed.
        tmpl->SetActive(false);
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
        return dropdown;
    }
    // Holds the reported values in order, so a missing report and a repeated one both show up in a
    // comparison.
    std::vector<int> values;
};

}  // namespace

// With three options the highest value is 2, so 7 becomes 2 and is reported once.
// SetValueWithoutNotify(1) still updates the caption but adds nothing to the vector, which
// therefore ends as {2}.
TEST_F(Dropdowns, ValueIsClampedAndShownInTheCaption) {
    Dropdown* dropdown = Build();
    dropdown->SetValue(2);  // no options yet: ignored
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->AddOptions({"最終ログイン", "ユーザーランク", "関係"});
    EXPECT_EQ(dropdown->captionText->GetText(), "最終ログイン");
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->captionText->GetText(), "関係");
    dropdown->SetValue(9);  // clamps to the same value: no report
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText->GetText(), "ユーザーランク");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->GetText(), "");
}

TEST_F(Dropdowns, ClickingOpensTheListAndChoosingAnItemSetsTheValue) {
    Dropdown* dropdown = Build();
    dropdown->AddOptions({"a", "b", "c"});
    InputSimulator sim;
    sim.Tap({400, 500});
    sim.Run();
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->ListItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Text>()->GetText(), "b");
    // The value is still 0 here, so the item of option 0 must come up switched on.
    EXPECT_TRUE(items[0]->GetComponent<Toggle>()->IsOn());
    ASSERT_TRUE(sim.Tap(items[2]));
    sim.Run();
    // One more step runs after the tap before the list is looked up by name, which leaves room for
    // its removal.
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

// The dropdown and its template span 300 to 500 across, so a tap at x = 1000 misses both. The list
// must close, leave no object named Blocker behind and report no value.
TEST_F(Dropdowns, PressingOutsideTheOpenListClosesItWithoutAChoice) {
    Dropdown* dropdown = Build();
    dropdown->AddOptions({"a", "b"});
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    InputSimulator sim;
    sim.Tap({1000, 100});
    sim.Run();
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
}
