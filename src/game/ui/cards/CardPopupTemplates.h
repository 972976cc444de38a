#pragma once

namespace Components {

// The card detail and card introduction popup bodies (idempotent).
void RegisterCardPopupTemplates();

}  // namespace Components
