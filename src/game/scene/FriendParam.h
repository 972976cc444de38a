#pragma once

// The page parameter record of the "friend" page; a fresh one opens the page at its start.
class FriendParam {
public:
    virtual ~FriendParam() = default;
};
