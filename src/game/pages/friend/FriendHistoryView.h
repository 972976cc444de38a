/*
 * Extends the shared friend row with a date text, overriding Create so that a caller working
 * through the base type gets the date filled in as well.
 */
#pragma once

#include "Core/Object.h"
#include "pages/friend/FriendScrollItem.h"

namespace Engine {
class Text;
}

namespace Page::Friend {

// A date heading of the history list.
class FriendHistoryView : public Engine::Copyable<FriendHistoryView, FriendScrollItem> {
public:
    Engine::ObjectRef<Engine::Text> DateText;

    void Create(const Logic::Friend& data, Friend::PAGE_TYPE type, RowAction action,
                RowAction denyAction) override;

    static constexpr auto REFS = Engine::Refs(&FriendHistoryView::DateText);
};

}  // namespace Page::Friend
