#include "net/api/messages/DeckLabelRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::DeckLabelRequest)
