#include "pages/quest/RegisterQuest.h"

#include "pages/quest/QuestTemplates.h"

namespace Page {

void RegisterQuest() {
    Quest::RegisterQuestTemplates();
}

}  // namespace Page
