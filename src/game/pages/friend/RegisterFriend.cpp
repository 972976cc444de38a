/*
 * Hands the registration on to the friend page's own template function.
 */
#include "pages/friend/RegisterFriend.h"

#include "pages/friend/FriendTemplate.h"

namespace Page {

void RegisterFriend() {
    Friend::RegisterFriendTemplates();
}

}  // namespace Page
