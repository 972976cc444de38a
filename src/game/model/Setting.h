#pragma once

#include "Json/Json.h"

namespace Logic {

// Carried through the session cache; nothing reads it.
struct Setting {};
ENGINE_JSON_RECORD(Setting)

}  // namespace Logic
