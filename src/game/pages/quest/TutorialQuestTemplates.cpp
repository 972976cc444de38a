#include "pages/quest/TutorialQuestTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/quest/TutorialQuestTopController.h"
#include "ui/TemplateParts.h"

namespace Page::Quest {

void BuildTutorialQuestTop(Engine::GameObject& root) {
    TemplateParts::UiRoot(root);
    root.AddComponent<TutorialQuestTopController>();
}

void RegisterTutorialQuestTemplates() {
    Engine::Templates::Register(std::string(TUTORIAL_QUEST_TOP_TEMPLATE), BuildTutorialQuestTop);
}

}  // namespace Page::Quest
