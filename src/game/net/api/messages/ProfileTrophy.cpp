#include "net/api/messages/ProfileTrophy.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileTrophy)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ProfileTrophyPost, no, masterId)

}  // namespace API

API::ProfileTrophy::ProfileTrophy() = default;
API::ProfileTrophy::~ProfileTrophy() = default;
