#pragma once

#include "Core/Behaviour.h"

// Binds the movie player on its object to the main camera, for movies a page shows in the
// world rather than on the overlay.
class Movie : public Engine::Behaviour {
protected:
    void Awake() override;
};
