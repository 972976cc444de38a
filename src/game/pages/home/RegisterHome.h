#pragma once

namespace Page {

// The home page and the present box it opens.
void RegisterHome();

}  // namespace Page
