/*
 * Instantiates the deck/edit endpoint and registers the team's ids, name and card list for JSON.
 */
#include "net/api/messages/EditDeckRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::EditDeckRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(EditDeckPost, masterId, name, deckNo, userCardIdList)

}  // namespace API

API::EditDeckRequest::EditDeckRequest() = default;
API::EditDeckRequest::~EditDeckRequest() = default;
