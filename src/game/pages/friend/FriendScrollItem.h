#pragma once

#include <functional>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Friend.h"
#include "pages/friend/Friend.h"

namespace Page::Friend {

// A cell of the friend lists: it holds the record it shows.
class FriendScrollItem : public Engine::Copyable<FriendScrollItem, Platform::Scroller::CellView> {
public:
    using RowAction = std::function<void(const Logic::Friend&)>;

    Logic::Friend friendData;

    virtual void Create(const Logic::Friend& data, Friend::PAGE_TYPE type, RowAction action,
                        RowAction denyAction) {
        (void)type;
        (void)action;
        (void)denyAction;
        friendData = data;
    }
};

}  // namespace Page::Friend
