#include "net/api/messages/PatrolEndRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PatrolEndRequest)

API::PatrolEndRequest::PatrolEndRequest() = default;
API::PatrolEndRequest::~PatrolEndRequest() = default;
