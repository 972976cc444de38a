#include "front/RecoveryRequests.h"

#include "front/AppliAPIManager.h"
#include "net/api/messages/RecoveryItemRequest.h"
#include "net/api/messages/ShopBuy.h"

namespace Zelvin::Game {

namespace {

// Sends `post` with request T; the answer's player record goes to `onSuccess`.
template <class T, class Post>
void SendWithUser(const Post& post, Components::IRecoveryRequests::OnSuccess onSuccess) {
    auto created = AppliAPIManager::CreateRequest<T>();
    if (!created) return;
    auto request = created.Value();
    request->SetData(post);
    request->Send(
        [onSuccess = std::move(onSuccess)](const typename T::ResponseType& response) {
            if (onSuccess) onSuccess(response.User);
        },
        nullptr);
}

}  // namespace

void FrontRecoveryRequests::ShopBuy(int shopId, int referenceId, int number, OnSuccess onSuccess) {
    SendWithUser<::API::ShopBuy>(::API::ShopBuyPost{shopId, referenceId, number}, std::move(onSuccess));
}

void FrontRecoveryRequests::ConsumeItem(int itemId, int number, int isEvent, OnSuccess onSuccess) {
    SendWithUser<::API::RecoveryItemRequest>(::API::RecoveryItemPost{itemId, number, isEvent},
                                             std::move(onSuccess));
}

void FrontRecoveryRequests::Install() {
    static FrontRecoveryRequests requests;
    Components::IRecoveryRequests::Install(&requests);
}

}  // namespace Zelvin::Game
