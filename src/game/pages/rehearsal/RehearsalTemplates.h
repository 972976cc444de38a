#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Rehearsal {

inline constexpr std::string_view REHEARSAL_LIST_TEMPLATE = "page/rehearsal/list/MainContent";

// The stage cards in a row across the page, below the header.
void BuildRehearsalList(Engine::GameObject& root);

}  // namespace Page::Rehearsal
