/*
 * Instantiates the deck/attribute endpoint and registers the three team label fields for JSON.
 */
#include "net/api/messages/DeckLabelRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::DeckLabelRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(LabelPost, masterId, deckNo, attribute)

}  // namespace API

API::DeckLabelRequest::DeckLabelRequest() = default;
API::DeckLabelRequest::~DeckLabelRequest() = default;
