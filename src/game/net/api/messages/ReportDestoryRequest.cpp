#include "net/api/messages/ReportDestoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ReportDestoryRequest)

API::ReportDestoryRequest::ReportDestoryRequest() = default;
API::ReportDestoryRequest::~ReportDestoryRequest() = default;
