#pragma once

#include "scene/SceneServices.h"

// Connects the widgets to the scene framework: the back key reaches the open popups first and the
// footer's back override is cleared at page changes; the header's and footer's page buttons go
// through the navigator. Installed at start-up.
class UISceneHooks final : public Zelvin::Game::Scene::INativeBackReceivers {
public:
    bool PopupOnNativeBackButton() override;
    bool PopupTabOnNativeBackButton() override;
    void ClearFooterBackButtonAction() override;

    static void Install();
    static void Uninstall();
};
