#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/PopupTemplates.h"
#include "ui/recovery/RecoveryItem.h"
#include "ui/recovery/RecoveryRules.h"

class PopupTab;

namespace Components {

// Helpers the recovery bodies share.
namespace RecoveryParts {

void SetText(const Engine::ObjectRef<Engine::Text>& ref, const std::string& value);
void ShowKindImage(const Engine::ObjectRef<Engine::Image>& image,
                   const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, RecoveryKind mode);
[[nodiscard]] std::string Title(RecoveryKind mode);
void ShowRecoveryConfirm(Engine::Transform* parent, const std::string& confirmTemplate, RecoveryKind mode,
                         int userCount, int point, PopupTypes::Size size);
// Bodies register their tab handler next to any registered before.
void AddTabAction(PopupTab* tab, std::function<void(int)> action);
void FillItemIcon(Engine::GameObject* frame, const RecoveryItem& item);
// The OK button of a popup: its second button slot.
template <class P>
ButtonBase* SecondButton(P* popup) {
    if (!popup || popup->buttonList.size() < 2) return nullptr;
    return popup->buttonList[1].Get();
}

// A plain popup on `parent` around a new body from `bodyTemplate`; the body is given back.
template <class Body>
Body* OpenBodyPopup(Engine::Transform* parent, const std::string& title, const std::string& bodyTemplate,
                    PopupOptions options, Popup** opened = nullptr) {
    auto* body = Engine::Instantiate(bodyTemplate, nullptr);
    auto* popup = Engine::InstantiateAs<Popup>(PopupTemplates::POPUP, parent);
    if (!popup || !body) {
        if (body) Engine::Object::Destroy(body);
        if (popup) Engine::Object::Destroy(popup->GetGameObject());
        return nullptr;
    }
    popup->Initialize(title, body);
    popup->SetOptions(std::move(options));
    popup->Open();
    if (opened) *opened = popup;
    return body->GetComponent<Body>();
}

template <class DTO>
const DTO& FirstRow(const std::vector<DTO>& rows, int id) {
    for (const DTO& row : rows)
        if (row.id == id) return row;
    static const DTO zero{};
    return zero;
}

}  // namespace RecoveryParts

}  // namespace Components
