#pragma once

#include "app/Slot.h"

// Where the login chain hands over to the tutorial, built in a higher layer (it continues where
// the player left it). Start-up installs it; until then the tutorial step only logs.
class LoginRouting {
public:
    static ::Slot<void()>& ChangeTutorialScene();
    static void Reset();
};
