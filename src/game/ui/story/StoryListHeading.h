#pragma once

#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"

namespace Engine {
class Text;
}

namespace Components::StoryListItem {

// A heading row between the groups of a story list.
class StoryListHeading : public Engine::Copyable<StoryListHeading, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> _title;

    void SetData(const std::string& title);

    static constexpr auto REFS = Engine::Refs(&StoryListHeading::_title);
};

}  // namespace Components::StoryListItem
