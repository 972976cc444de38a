/*
 * Declares the list cell for a recovery item, which holds its own copy of the item and the token
 * of its press listener between fills.
 */
#pragma once

#include <functional>
#include <string_view>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "UI/Event.h"
#include "UI/Text.h"
#include "ui/recovery/RecoveryItem.h"
#include "ui/recovery/RecoveryRules.h"

namespace Components {

// One row of the item tab.
class RecoveryItemView : public Engine::Copyable<RecoveryItemView, Platform::Scroller::CellView> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryItemView";
    Engine::ObjectRef<Engine::GameObject> IconFrame;
    Engine::ObjectRef<Engine::Text> ItemName;
    Engine::ObjectRef<Engine::Text> Date;
    Engine::ObjectRef<Engine::Text> UserCount;
    // Create overwrites this copy and the press listener reads it at the press, so the action
    // receives the item shown then.
    RecoveryItem item;

    void Create(const RecoveryItem& item, RecoveryKind type, std::function<void(const RecoveryItem&)> action);

private:
    // Zero stands for no listener yet; Create removes the old listener only when this is not zero.
    Engine::ListenerToken _pressToken = 0;

public:
    static constexpr auto REFS = Engine::Refs(&RecoveryItemView::IconFrame, &RecoveryItemView::ItemName,
                                              &RecoveryItemView::Date, &RecoveryItemView::UserCount);
};

}  // namespace Components
