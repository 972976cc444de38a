#include "pages/event/EventTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/event/EventCompletionPopup.h"
#include "pages/event/EventEntryConditionPopup.h"
#include "pages/event/EventStoryBanner.h"
#include "pages/event/EventStoryButton.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Event {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The banner fills the home screen's banner area; the whole face enters the event.
void BuildBanner(GameObject& root) {
    Root(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::LILAC);
    root.AddComponent<EventStoryButton>();
    auto* banner = root.AddComponent<EventStoryBanner>();
    Label(root, "Title", TopLeft({150.0f, -28.0f}, {280.0f, 40.0f}), {Size::LINE, Palette::WHITE},
          "ストーリーイベント開催中");
    auto* plate = Box(root, "Remaining", BottomRight({-80.0f, 22.0f}, {140.0f, 32.0f}), Palette::PINK);
    banner->_remainingText = Label(*plate, "RemainingText", Stretch(), {Size::CAPTION, Palette::WHITE});
}

struct Condition {
    const char* name;
    const char* text;
    float y;
    Engine::ObjectRef<Engine::Image> EventEntryConditionPopup::*mark;
};

const Condition CONDITIONS[] = {
    {"Challenge", "ビギナーチャレンジの報酬をすべて受け取る", 20.0f,
     &EventEntryConditionPopup::_challangeImg},
    {"UserRank", "ランク5以上になる", -40.0f, &EventEntryConditionPopup::_userRankImg},
};

void BuildLimitPopup(GameObject& root) {
    Root(root, {600.0f, 220.0f});
    auto* body = root.AddComponent<EventEntryConditionPopup>();
    body->_checkOff = FlatSprite(Palette::MIST, "check_off");
    body->_checkOn = FlatSprite(Palette::PINK, "check_on");
    Label(root, "Lead", Centre({0.0f, 80.0f}, {580.0f, 40.0f}), {Size::BODY, Palette::INK},
          "イベントに参加するには以下の条件を満たしてください");
    for (const auto& condition : CONDITIONS) {
        auto* line = Rect(root, condition.name, Centre({0.0f, condition.y}, {560.0f, 50.0f}));
        auto* mark = Box(*line, "Check", BottomLeft({25.0f, 25.0f}, {36.0f, 36.0f}), Palette::WHITE);
        body->*condition.mark = mark->GetComponent<Engine::Image>();
        Label(*line, "Text", BottomLeft({300.0f, 25.0f}, {480.0f, 44.0f}),
              {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, condition.text);
    }
}

void BuildCompletePopup(GameObject& root) {
    Root(root, {600.0f, 200.0f});
    auto* body = root.AddComponent<EventCompletionPopup>();
    body->image = Box(root, "Image", Centre({0.0f, 40.0f}, {520.0f, 90.0f}), Palette::LILAC)
                      ->GetComponent<Engine::Image>();
    body->text = Label(root, "Text", Centre({0.0f, -60.0f}, {580.0f, 50.0f}), {Size::LINE, Palette::INK});
}

}  // namespace

void RegisterEventTemplates() {
    Engine::Templates::Register(std::string(BANNER_TEMPLATE), BuildBanner);
    Engine::Templates::Register(std::string(LIMIT_POPUP_TEMPLATE), BuildLimitPopup);
    Engine::Templates::Register(std::string(COMPLETE_POPUP_TEMPLATE), BuildCompletePopup);
}

}  // namespace Page::Event
