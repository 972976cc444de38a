/*
 * Defines the birthday event quest progress request's defaulted constructor and destructor.
 */
#include "net/api/messages/BirthdayEventQuestProgressRequest.h"

API::BirthdayEventQuestProgressRequest::BirthdayEventQuestProgressRequest() = default;
API::BirthdayEventQuestProgressRequest::~BirthdayEventQuestProgressRequest() = default;
