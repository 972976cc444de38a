#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Page::Rehearsal {

// Brings the bundles into the cache, then `done` once. A bundle that fails opens the asset
// layer's retry dialog: OK loads the failed ones again, so a lost download never leaves the
// page waiting; cancel returns to the title like the asset layer's other dialogs.
void LoadBundles(std::vector<std::string> paths, std::function<void()> done, bool withIndicator);

}  // namespace Page::Rehearsal
