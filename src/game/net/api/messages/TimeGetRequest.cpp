/*
 * Defines the constructor and destructor of the "time/get" request out of line.
 */
#include "net/api/messages/TimeGetRequest.h"

API::TimeGetRequest::TimeGetRequest() = default;
API::TimeGetRequest::~TimeGetRequest() = default;
