#pragma once

namespace Page {

// The quest pages: the top, the chapter and stage lists and the stage detail.
void RegisterQuest();

}  // namespace Page
