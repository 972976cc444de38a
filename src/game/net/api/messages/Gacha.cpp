/*
 * Defines the JSON records of the draw directions, the inner record first.
 */
#include "net/api/messages/Gacha.h"

namespace API::Gacha {

ENGINE_JSON_RECORD_DEFINE(GachaDirection, charaIdList, maxRarity, directionType, winCharaId, loseCharaId,
                          isRight)
ENGINE_JSON_RECORD_DEFINE(Gacha, Direction)

}  // namespace API::Gacha
