#include "net/api/messages/PotentialDataRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PotentialDataRequest)
