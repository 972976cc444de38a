#include "net/api/messages/ReportSubmitRequest.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(ReportPost, typeId, frameId)

}  // namespace API

API::ReportSubmitRequest::ReportSubmitRequest() = default;
API::ReportSubmitRequest::~ReportSubmitRequest() = default;
