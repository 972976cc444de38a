/*
 * Holds what is known of another player as one plain record and registers it for JSON.
 */
#pragma once

#include "Json/Json.h"

namespace Logic {

// A friend, friend candidate or profile owner.
struct Friend {
    // Text members are optional, so an absent text stays distinct from an empty one.
    Engine::OptionalText nickName;
    Engine::OptionalText firstName;
    Engine::OptionalText lastName;
    Engine::OptionalText introduction;
    int trophyId1 = 0;
    int trophyId2 = 0;
    Engine::OptionalText loginAt;
    Engine::OptionalText createdAt;
    Engine::OptionalText playerId;
    Engine::OptionalText message;
    int cardId = 0;
    int cardTalent = 0;
    int friendLevelId = 0;
    int levelId = 0;
    int status = 0;
    bool canSendGift = false;
    bool isFake = false;
};
// JSON carries just the members listed here, so a new member must be added here too.
ENGINE_JSON_RECORD(Friend, nickName, firstName, lastName, introduction, trophyId1, trophyId2, loginAt,
                   createdAt, playerId, message, cardId, cardTalent, friendLevelId, levelId, status,
                   canSendGift, isFake)

}  // namespace Logic
