#pragma once

namespace Page {

// The character pages' templates.
void RegisterGallan();

}  // namespace Page
