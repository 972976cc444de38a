#pragma once

namespace Page {

// The rehearsal pages' templates.
void RegisterRehearsal();

}  // namespace Page
