#pragma once

namespace Page {

// The story page and its story root, front objects and screen effects; the story list and the
// memory pages, with the shared story list rows.
void RegisterStory();

}  // namespace Page
