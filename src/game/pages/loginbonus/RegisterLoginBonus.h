#pragma once

namespace Page {

// The login bonus page's template.
void RegisterLoginBonus();

}  // namespace Page
