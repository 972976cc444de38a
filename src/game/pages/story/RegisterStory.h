#pragma once

namespace Page {

// The story page and its story root, front objects and screen effects.
void RegisterStory();

}  // namespace Page
