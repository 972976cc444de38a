#pragma once

namespace Page::Purchase {

// The diamond shop page; called by the feature's registration only.
void RegisterPurchaseTemplates();

}  // namespace Page::Purchase
