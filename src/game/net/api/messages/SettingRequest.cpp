#include "net/api/messages/SettingRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::SettingRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(SettingPost, masterId, value)

}  // namespace API

API::SettingRequest::SettingRequest() = default;
API::SettingRequest::~SettingRequest() = default;
