/*
 * Instantiates the card/talentByCard endpoint and registers the target card, spent cards and count
 * for JSON.
 */
#include "net/api/messages/CardTalentByCardRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardTalentByCardRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CardTalentPost, userCardId, spendUserCardIdList, count)

}  // namespace API

API::CardTalentByCardRequest::CardTalentByCardRequest() = default;
API::CardTalentByCardRequest::~CardTalentByCardRequest() = default;
