#include "net/api/messages/EditDeckNameRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::EditDeckNameRequest)
