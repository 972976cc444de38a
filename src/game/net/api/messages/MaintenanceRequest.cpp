/*
 * Instantiates the maintenance check endpoint, defines the JSON record of its post and the
 * request's defaulted constructor and destructor.
 */
#include "net/api/messages/MaintenanceRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::MaintenanceRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(MaintenancePost, playerId)

}  // namespace API

API::MaintenanceRequest::MaintenanceRequest() = default;
API::MaintenanceRequest::~MaintenanceRequest() = default;
