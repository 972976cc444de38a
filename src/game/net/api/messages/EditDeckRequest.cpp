#include "net/api/messages/EditDeckRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::EditDeckRequest)
