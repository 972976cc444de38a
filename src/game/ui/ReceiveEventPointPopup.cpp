#include "ui/ReceiveEventPointPopup.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"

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
