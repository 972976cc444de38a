/*
 * Builds the root objects of the three tutorial quest pages and registers their builders by name.
 * A root gets the common UI set-up and one controller; the visible screen is not built here,
 * because the controller's Create instantiates the normal quest template under that root.
 */
#include "pages/quest/TutorialQuestTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/quest/TutorialQuestDetailController.h"
#include "pages/quest/TutorialQuestListController.h"
#include "pages/quest/TutorialQuestTopController.h"
#include "ui/TemplateParts.h"

namespace Page::Quest {

void BuildTutorialQuestTop(Engine::GameObject& root) {
    TemplateParts::UiRoot(root);
    root.AddComponent<TutorialQuestTopController>();
}

void BuildTutorialQuestList(Engine::GameObject& root) {
    TemplateParts::UiRoot(root);
    root.AddComponent<TutorialQuestListController>();
}

void BuildTutorialQuestDetail(Engine::GameObject& root) {
    TemplateParts::UiRoot(root);
    root.AddComponent<TutorialQuestDetailController>();
}

void RegisterTutorialQuestTemplates() {
    // The names are string_view constants, which do not turn into std::string by themselves, hence
    // the explicit conversions.
    Engine::Templates::Register(std::string(TUTORIAL_QUEST_TOP_TEMPLATE), BuildTutorialQuestTop);
    Engine::Templates::Register(std::string(TUTORIAL_QUEST_LIST_TEMPLATE), BuildTutorialQuestList);
    Engine::Templates::Register(std::string(TUTORIAL_QUEST_DETAIL_TEMPLATE), BuildTutorialQuestDetail);
}

}  // namespace Page::Quest
