#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"

namespace Engine {
class Image;
}

namespace Page::Patrol {

// The first sprite of `bundle` into `image`, then `loaded`; a bundle that does not load leaves the
// picture as it was and calls nothing.
void LoadPicture(const std::string& bundle, Engine::ObjectRef<Engine::Image> image,
                 std::function<void()> loaded = {});

}  // namespace Page::Patrol
