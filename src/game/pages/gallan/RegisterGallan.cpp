/*
 * Ties the template names of the character pages to the functions that build them, so that a page
 * can be made later by its name. The names are string_view constants, so a std::string is made
 * from each for the call, and the builders are passed as functions without being run here.
 */
#include "pages/gallan/RegisterGallan.h"

#include <string>

#include "Core/Templates.h"
#include "pages/gallan/GallanListPagesTemplate.h"
#include "pages/gallan/GallanListTemplate.h"
#include "pages/gallan/GallanMemoryTemplate.h"
#include "pages/gallan/TutorialGallanTemplate.h"

namespace Page {

void RegisterGallan() {
    Engine::Templates::Register(std::string(Gallan::GALLAN_LIST_TEMPLATE), Gallan::BuildGallanList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_MEMORY_TEMPLATE), Gallan::BuildGallanMemory);
    Engine::Templates::Register(std::string(Gallan::GALLAN_STORY_LIST_TEMPLATE),
                                Gallan::BuildGallanStoryList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_VOICE_LIST_TEMPLATE),
                                Gallan::BuildGallanVoiceList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_MOVIE_LIST_TEMPLATE),
                                Gallan::BuildGallanMovieList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_CARD_LIST_TEMPLATE), Gallan::BuildGallanCardList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_PROFILE_TEMPLATE), Gallan::BuildGallanProfile);
    // The two tutorial builders instantiate the roster and the memory template by name, so those
    // names must be registered before a tutorial page is built.
    Engine::Templates::Register(std::string(Gallan::TUTORIAL_GALLAN_LIST_TEMPLATE),
                                Gallan::BuildTutorialGallanList);
    Engine::Templates::Register(std::string(Gallan::TUTORIAL_GALLAN_TEMPLATE), Gallan::BuildTutorialGallan);
}

}  // namespace Page
