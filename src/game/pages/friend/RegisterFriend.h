#pragma once

namespace Page {

void RegisterFriend();

}  // namespace Page
