#include "pages/story/RegisterStory.h"

#include "pages/story/StoryTemplate.h"

namespace Page {

void RegisterStory() {
    Story::RegisterStoryTemplates();
}

}  // namespace Page
