#include "net/api/messages/PotentialRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PotentialRequest)
