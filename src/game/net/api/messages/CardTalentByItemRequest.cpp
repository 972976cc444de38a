/*
 * Defines the talent-by-item request's defaulted constructor and destructor.
 */
#include "net/api/messages/CardTalentByItemRequest.h"

API::CardTalentByItemRequest::CardTalentByItemRequest() = default;
API::CardTalentByItemRequest::~CardTalentByItemRequest() = default;
