#include "net/api/messages/ProfileView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileView)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ProfileViewPost, playerId)

}  // namespace API

API::ProfileView::ProfileView() = default;
API::ProfileView::~ProfileView() = default;
