#pragma once

namespace Engine {
class GameObject;
}

namespace Page::Patrol {

// A shown copy of a popup body template of the page, centred in the popup's body area; null for
// no template.
Engine::GameObject* CloneBody(Engine::GameObject* bodyTemplate);

}  // namespace Page::Patrol
