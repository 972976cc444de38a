#include "pages/tutorial/RegisterTutorial.h"

#include <string>

#include "Core/Templates.h"
#include "pages/tutorial/TutorialGallanSelectTemplate.h"
#include "startup/LoginRouting.h"
#include "ui/tutorial/TutorialSceneManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace Page {

// One line per page of this folder: `Engine::Templates::Register(name, builder)`.
void RegisterTutorial() {
    Components::Tutorial::RegisterTutorial();
    Engine::Templates::Register(std::string(Gacha::TUTORIAL_GALLAN_SELECT_TEMPLATE),
                                Gacha::BuildTutorialGallanSelect);
    // A player still in the tutorial leaves the login for the tutorial's road.
    LoginRouting::ChangeTutorialScene()
        .Install([] { ::Tutorial::TutorialSceneManager::Instance().ChangeTutorialScene(); })
        .Release();
}

}  // namespace Page
