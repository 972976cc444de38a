/*
 * Puts the title on a heading row when it has a text.
 */
#include "ui/story/StoryListHeading.h"

#include "UI/Text.h"

namespace Components::StoryListItem {

void StoryListHeading::SetData(const std::string& title) {
    if (_title) _title->SetText(title);
}

}  // namespace Components::StoryListItem
