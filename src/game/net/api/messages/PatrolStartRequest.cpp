#include "net/api/messages/PatrolStartRequest.h"

API::PatrolStartRequest::PatrolStartRequest() = default;
API::PatrolStartRequest::~PatrolStartRequest() = default;
