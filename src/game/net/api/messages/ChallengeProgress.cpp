/*
 * Instantiates the challenge/progress endpoint, whose post needs no record here.
 */
#include "net/api/messages/ChallengeProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeProgress)

API::ChallengeProgress::ChallengeProgress() = default;
API::ChallengeProgress::~ChallengeProgress() = default;
