#pragma once

// The icon rules are one class with the player model's; this library defines its MakeIcon.
#include "model/IconMaker.h"
