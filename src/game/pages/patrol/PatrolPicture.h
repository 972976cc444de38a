#pragma once

#include <functional>
#include <string>

#include <memory>

#include "Core/Object.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Page::Patrol {

// The first sprite of `bundle` into `image`, then `loaded`; a bundle that does not load leaves the
// picture as it was and calls nothing.
void LoadPicture(const std::string& bundle, Engine::ObjectRef<Engine::Image> image,
                 std::function<void()> loaded = {});

// The sprite `spriteName` of `bundle` (its first sprite for no name) to `loaded`; nothing is called
// when the bundle does not load or holds no such sprite.
void LoadSprite(const std::string& bundle, const std::string& spriteName,
                std::function<void(std::shared_ptr<Engine::Sprite>)> loaded);

}  // namespace Page::Patrol
