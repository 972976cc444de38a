#pragma once

#include <vector>

namespace Engine {
class AudioSource;
}

namespace Zelvin::Game::Sound {

// The engine audio sources of a controller, for category volume changes.
class IKilnAudioContainer {
public:
    virtual ~IKilnAudioContainer() = default;
    [[nodiscard]] virtual std::vector<Engine::AudioSource*> audioSources() = 0;
};

}  // namespace Zelvin::Game::Sound
