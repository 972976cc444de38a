#include "net/api/messages/MaintenanceRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::MaintenanceRequest)
