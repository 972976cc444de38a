#pragma once

#include <string>

#include "scene/params/StoryParam.h"

namespace Page::Gallan::Stories {

// Asks "{title}を読みますか？" under `popupTitle`; OK reports a first reading (merged, not saved)
// and then opens the story, at once for one read before. `withCancel` false shows only OK.
void AskAndPlay(const std::string& popupTitle, const std::string& title, int storyId, int charaId,
                SceneChangeParam::StoryParam::Type type, SceneChangeParam::StoryParam::FromScene from,
                bool withCancel);

// Opens the story page on one story of a character (a plain change).
void Play(int storyId, int charaId, SceneChangeParam::StoryParam::Type type,
          SceneChangeParam::StoryParam::FromScene from, bool alreadyRead);

// The player's memory of a story: no record, not viewed yet, viewed.
[[nodiscard]] bool IsUnread(int storyId);

}  // namespace Page::Gallan::Stories
