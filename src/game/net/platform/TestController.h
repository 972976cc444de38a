#pragma once

#if CLIENT_DEV_TOOLS

#include <map>
#include <string>

#include "Core/Behaviour.h"

namespace Orbix {

// A debug scene's check of the SDK chain: bind the config, initialise, authorise a fixed test
// payload, then user id, age and product list. Debug and test builds only.
class TestController : public Engine::Behaviour {
public:
    static constexpr const char* TEST_PAYLOAD = R"({"playerId":"debug-test-player"})";

    // Not used.
    std::map<std::string, std::string> configSet;

protected:
    void Start() override;
};

}  // namespace Orbix

#endif
