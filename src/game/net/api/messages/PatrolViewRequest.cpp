#include "net/api/messages/PatrolViewRequest.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(PatrolPost, typeId, stageId, consumeNumber)

}  // namespace API

API::PatrolViewRequest::PatrolViewRequest() = default;
API::PatrolViewRequest::~PatrolViewRequest() = default;
