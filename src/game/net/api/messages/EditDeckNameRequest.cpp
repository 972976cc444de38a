/*
 * Instantiates the deck/name endpoint and registers the team's ids and new name for JSON.
 */
#include "net/api/messages/EditDeckNameRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::EditDeckNameRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(EditDeckNamePost, masterId, name, deckNo)

}  // namespace API

API::EditDeckNameRequest::EditDeckNameRequest() = default;
API::EditDeckNameRequest::~EditDeckNameRequest() = default;
