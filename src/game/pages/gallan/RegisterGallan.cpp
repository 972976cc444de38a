#include "pages/gallan/RegisterGallan.h"

#include <string>

#include "Core/Templates.h"
#include "pages/gallan/GallanListTemplate.h"
#include "pages/gallan/GallanMemoryTemplate.h"

namespace Page {

void RegisterGallan() {
    Engine::Templates::Register(std::string(Gallan::GALLAN_LIST_TEMPLATE), Gallan::BuildGallanList);
    Engine::Templates::Register(std::string(Gallan::GALLAN_MEMORY_TEMPLATE), Gallan::BuildGallanMemory);
}

}  // namespace Page
