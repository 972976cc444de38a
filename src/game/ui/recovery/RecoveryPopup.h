#pragma once

#include "ui/recovery/RecoveryRules.h"

class PopupTab;

namespace Engine {
class Transform;
}

namespace Components {

// Opens the tabbed recovery popup (diamonds, items) under `parent`, as the facade's
// ShowRecoveryPopup does; answers the popup.
PopupTab* OpenRecoveryPopup(RecoveryKind recovery, Engine::Transform* parent);
void RegisterRecoveryPopupTemplates();

}  // namespace Components
