#include "pages/tutorial/RegisterTutorial.h"

#include "ui/tutorial/TutorialTemplate.h"

namespace Page {

// One line per page of this folder: `Engine::Templates::Register(name, builder)`.
void RegisterTutorial() {
    Components::Tutorial::RegisterTutorial();
}

}  // namespace Page
