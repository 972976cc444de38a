/*
 * Defines the event quest progress request's defaulted constructor and destructor.
 */
#include "net/api/messages/EventQuestProgressRequest.h"

API::EventQuestProgressRequest::EventQuestProgressRequest() = default;
API::EventQuestProgressRequest::~EventQuestProgressRequest() = default;
