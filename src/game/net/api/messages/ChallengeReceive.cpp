/*
 * Instantiates the challenge/receive endpoint and registers the master id and setting id list for
 * JSON.
 */
#include "net/api/messages/ChallengeReceive.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeReceive)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ChallengeReceivePost, masterId, challengeSettingIdList)

}  // namespace API

API::ChallengeReceive::ChallengeReceive() = default;
API::ChallengeReceive::~ChallengeReceive() = default;
