#include "net/api/messages/RecoveryItemRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::RecoveryItemRequest)
