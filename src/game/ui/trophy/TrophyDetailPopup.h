#pragma once

#include "Core/Behaviour.h"

// The body of a title's detail popup. The title screens give the concrete component in their
// bundle; the facade only builds the popup around it.
class TrophyDetailPopup : public Engine::Behaviour {
public:
    virtual void SetData(int trophyMasterId, bool isLocked) = 0;
};
