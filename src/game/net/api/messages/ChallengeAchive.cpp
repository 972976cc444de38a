/*
 * Instantiates the challenge/achieve endpoint and registers the challenge content id and condition
 * for JSON.
 */
#include "net/api/messages/ChallengeAchive.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeAchive)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ChallengeAchievePost, challengeContentId, condition)

}  // namespace API

API::ChallengeAchive::ChallengeAchive() = default;
API::ChallengeAchive::~ChallengeAchive() = default;
