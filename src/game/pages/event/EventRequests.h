#pragma once

#include <functional>
#include <utility>

#include "front/AppliAPIManager.h"

namespace Page::Event {

// Sends a request of the event pages with its post and a success callback only: failures take the
// API layer's popups and retries. A request that cannot be made offers the retry.
template <class Request, class Post, class OnSuccess>
void Send(Post post, OnSuccess onSuccess) {
    auto created = AppliAPIManager::Creator<Request>(post)();
    if (!created) {
        AppliAPIManager::PopupNotCreated(
            [post = std::move(post), onSuccess = std::move(onSuccess)] { Send<Request>(post, onSuccess); });
        return;
    }
    created.Value()->Send(std::move(onSuccess), nullptr);
}

}  // namespace Page::Event
