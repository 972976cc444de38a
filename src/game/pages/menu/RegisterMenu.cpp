/*
 * Connects the menu's pages to the engine at start-up: it registers three templates, then installs
 * the handler that fills the data-transfer body with the transfer settings.
 */
#include "pages/menu/RegisterMenu.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/menu/ItemListTemplate.h"
#include "pages/menu/MenuTemplate.h"
#include "pages/menu/MigrationSettingTopPopup.h"
#include "pages/menu/PageMenuController.h"
#include "pages/menu/SettingTemplate.h"

namespace Page {

void RegisterMenu() {
    Menu::RegisterMenuTemplate();
    ItemList::RegisterItemListTemplate();
    RegisterSettingTemplate();
    // The data-transfer entry shows the transfer settings inside the menu's body.
    Menu::PageMenuController::prepareMigration()
        .Install([](Engine::GameObject& body) {
            auto* settings =
                Engine::Instantiate(Menu::MigrationSettingTopPopup::TEMPLATE, body.GetTransform());
            // Create runs only when both the instance and its component exist; otherwise the body
            // gets no transfer settings set up.
            if (auto* top = settings ? settings->GetComponent<Menu::MigrationSettingTopPopup>() : nullptr)
                top->Create();
        })
        .Release();
}

}  // namespace Page
