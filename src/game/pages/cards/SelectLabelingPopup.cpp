/*
 * Turns the chosen toggle into an attribute number and shows the two lines that explain it.
 * OnChangeValue stores the choice, and SelectAttribute later reports that stored choice.
 */
#include "pages/cards/SelectLabelingPopup.h"

#include <map>

#include "Core/GameObject.h"
#include "Text/Strings.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"

namespace Page::CardTop {
namespace {

const std::map<int, std::string>& changeToString() {
    static const std::map<int, std::string> names{{1, "心"}, {2, "美"}, {3, "体"}};
    return names;
}

const std::map<int, std::string>& changeToColor() {
    // Keys have to match those of the names: ContentTexts needs a label in both maps.
    static const std::map<int, std::string> colours{{1, "#ffdf5f"}, {2, "#ff7495"}, {3, "#7cbaff"}};
    return colours;
}

}  // namespace

int SelectLabelingPopup::AttributeOf(const Engine::Toggle* toggle) {
    if (!toggle) return 0;
    // A toggle named "2" gives 2. The object's name is therefore data, and renaming it changes the
    // label.
    return Engine::Strings::TryParseInt(toggle->GetGameObject()->Name()).value_or(0);
}

std::pair<std::string, std::string> SelectLabelingPopup::ContentTexts(int attribute) {
    const auto name = changeToString().find(attribute);
    const auto colour = changeToColor().find(attribute);
    if (name == changeToString().end() || colour == changeToColor().end()) return {};
    return {
        "このチームを<color=" + colour->second + ">「" + name->second + "」</color>にラベリングしますか？",
        "ラベリングすると<color=" + colour->second + ">" + name->second +
            "属性</color>のステージにて自動的に\nこのチームが選択されます"};
}

// With no active toggle the attribute is 0, which has no texts, so both lines are cleared.
void SelectLabelingPopup::OnChangeValue() {
    selectedAttribute = SelectLabel ? SelectLabel->GetFirstActiveToggle() : nullptr;
    const auto [first, second] = ContentTexts(AttributeOf(selectedAttribute.Get()));
    if (auto* text = ContentText1.Get()) text->SetText(first);
    if (auto* text = ContentText2.Get()) text->SetText(second);
}

void SelectLabelingPopup::SelectAttribute(const OnSelect& callback) const {
    // Passes 0 when no toggle is stored.
    if (callback) callback(AttributeOf(selectedAttribute.Get()));
}

}  // namespace Page::CardTop
