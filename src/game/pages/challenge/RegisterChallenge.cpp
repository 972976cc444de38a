/*
 * Registers both challenge page templates in a single call, the list first and the beginner page
 * second.
 */
#include "pages/challenge/RegisterChallenge.h"

#include "pages/challenge/ChallengeBeginnerTemplate.h"
#include "pages/challenge/ChallengeListTemplate.h"

namespace Page {

void RegisterChallenge() {
    Challenge::RegisterChallengeListTemplate();
    Challenge::RegisterChallengeBeginnerTemplate();
}

}  // namespace Page
