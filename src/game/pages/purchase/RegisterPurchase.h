#pragma once

namespace Page {

// The diamond shop page.
void RegisterPurchase();

}  // namespace Page
