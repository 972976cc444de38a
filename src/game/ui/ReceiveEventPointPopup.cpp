#include "ui/ReceiveEventPointPopup.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace {
void SetNumber(const Engine::ObjectRef<Engine::Text>& text, int value) {
    if (auto* label = text.Get()) label->SetText(std::to_string(value));
}
}  // namespace

void ReceiveEventPointPopup::SetData(int basePoint, int bonusPoint, int beforePoint, Action onClose,
                                     Zelvin::Game::EnumList::QuestType questType) {
    SetNumber(_basePointText, basePoint);
    SetNumber(_bonusPointText, bonusPoint);
    SetNumber(_beforePointText, beforePoint);
    SetNumber(_afterPointText, beforePoint + basePoint + bonusPoint);
    _onClose = std::move(onClose);
    _questType = questType;
}

void ReceiveEventPointPopup::Open() {
    GetGameObject()->SetActive(true);
    if (auto* button = _closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = Engine::ObjectRef<ReceiveEventPointPopup>(this)] {
            if (auto* popup = self.Get()) popup->Close();
        });
    }
}

void ReceiveEventPointPopup::Close() {
    auto onClose = std::exchange(_onClose, {});
    Engine::Object::Destroy(GetGameObject());
    if (onClose) onClose();
}

namespace Components {

ReceiveEventPointPopup* BuildReceiveEventPointPopup(Engine::GameObject& parent) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    auto* go = Box(parent, "ReceiveEventPointPopup", Stretch(), Palette::DIM);
    auto* popup = go->AddComponent<ReceiveEventPointPopup>();
    auto* frame = Box(*go, "Frame", Centre({0.0f, 0.0f}, {640.0f, 400.0f}), Palette::POPUP_FRAME);
    auto* bar = Box(*frame, "Bar", TopLeft({320.0f, -30.0f}, {640.0f, 60.0f}), Palette::POPUP_BAR);
    Label(*bar, "Title", Stretch(), {Size::LINE, Palette::WHITE}, "イベントポイント獲得");
    struct Line {
        const char* name;
        const char* caption;
        float y;
        Engine::ObjectRef<Engine::Text> ReceiveEventPointPopup::*field;
    };
    const Line lines[] = {{"Base", "獲得ポイント", -100.0f, &ReceiveEventPointPopup::_basePointText},
                          {"Bonus", "特効ボーナス", -160.0f, &ReceiveEventPointPopup::_bonusPointText},
                          {"Before", "所持ポイント", -220.0f, &ReceiveEventPointPopup::_beforePointText},
                          {"After", "合計", -280.0f, &ReceiveEventPointPopup::_afterPointText}};
    for (const auto& line : lines) {
        Label(*frame, std::string(line.name) + "Caption", TopLeft({180.0f, line.y}, {260.0f, 40.0f}),
              {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, line.caption);
        popup->*line.field =
            Label(*frame, std::string(line.name) + "Point", TopRight({-150.0f, line.y}, {220.0f, 40.0f}),
                  {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    }
    popup->_closeButton =
        Button(*frame, "CloseButton", BottomCentre({0.0f, 45.0f}, {220.0f, 60.0f}), Palette::PINK, "OK");
    return popup;
}

}  // namespace Components
