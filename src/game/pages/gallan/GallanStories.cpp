/*
 * Leads the player from a tapped story to the story scene: a popup asks, OK reports a first
 * reading, and the scene change follows. AskAndPlay is the entry with the question; Play can also
 * be called directly and then neither asks nor reports.
 */
#include "pages/gallan/GallanStories.h"

#include <memory>
#include <utility>

#include "model/LocalData.h"
#include "model/User.h"
#include "scene/AppliSceneManager.h"
#include "ui/gallan/GallanData.h"
#include "ui/gallan/GallanMemoryListItem.h"
#include "ui/page/PageKit.h"

namespace Page::Gallan::Stories {

using StoryParam = SceneChangeParam::StoryParam;

bool IsUnread(int storyId) {
    // With no user loaded this is false, so AskAndPlay goes straight to Play without a report.
    return LocalData::User &&
           MemoryStateOf(LocalData::User->FindMemoryStory(storyId).get()) == MemoryState::NEW;
}

void Play(int storyId, int charaId, StoryParam::Type type, StoryParam::FromScene from, bool alreadyRead) {
    auto param = std::make_shared<StoryParam>();
    param->storyId = storyId;
    param->type = type;
    param->fromScene = from;
    param->charaId = charaId;
    param->alreadyRead = alreadyRead;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene("story", param);
}

void AskAndPlay(const std::string& popupTitle, const std::string& title, int storyId, int charaId,
                StoryParam::Type type, StoryParam::FromScene from, bool withCancel) {
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    if (withCancel) layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok([storyId, charaId, type, from] {
        // Checked when OK is pressed, not when the popup is built, so a state that changed in
        // between counts.
        if (!IsUnread(storyId)) {
            // A card story goes back to its list, which reads nothing of this.
            Play(storyId, charaId, type, from, type == StoryParam::Type::Love);
            return;
        }
        // Play waits for the request's callback, and alreadyRead is false because this is the
        // first reading.
        GallanData::StoryViewRequest(storyId, static_cast<int>(type), [storyId, charaId, type, from] {
            Play(storyId, charaId, type, from, false);
        });
    });
    PageKit::OpenText(popupTitle, title + "を読みますか？", std::move(layout));
}

}  // namespace Page::Gallan::Stories
