#pragma once

namespace Page {

// The story event pages, the home banner and the event popups.
void RegisterEvent();

}  // namespace Page
