#pragma once

namespace Page {

// Every feature folder's registration (its templates and its slots), in one list: the client's
// composition and the test fixtures call this, so a page cannot be registered in one and not the
// other.
void RegisterFeatures();

}  // namespace Page
