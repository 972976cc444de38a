/*
 * Defines the birthday event quest cancel request's defaulted constructor and destructor.
 */
#include "net/api/messages/BirthdayEventQuestCancelRequest.h"

API::BirthdayEventQuestCancelRequest::BirthdayEventQuestCancelRequest() = default;
API::BirthdayEventQuestCancelRequest::~BirthdayEventQuestCancelRequest() = default;
