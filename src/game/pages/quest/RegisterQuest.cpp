/*
 * Registers the normal quest templates and their tutorial counterparts in one call.
 */
#include "pages/quest/RegisterQuest.h"

#include "pages/quest/QuestTemplates.h"
#include "pages/quest/TutorialQuestTemplates.h"

namespace Page {

void RegisterQuest() {
    Quest::RegisterQuestTemplates();
    Quest::RegisterTutorialQuestTemplates();
}

}  // namespace Page
