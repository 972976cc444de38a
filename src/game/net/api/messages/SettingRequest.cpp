#include "net/api/messages/SettingRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::SettingRequest)
