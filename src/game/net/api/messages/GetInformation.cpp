/*
 * Instantiates the gacha notice endpoint, defines the JSON record of a notice with its twelve
 * fields, and the request's defaulted constructor and destructor.
 */
#include "net/api/messages/GetInformation.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Gacha::GetInformation)

namespace API::Gacha {

ENGINE_JSON_RECORD_DEFINE(Information, id, title, typeId, referenceId, isImportant, thumbnail, content,
                          osType, priority, displayAt, startAt, endAt)

}  // namespace API::Gacha

API::Gacha::GetInformation::GetInformation() = default;
API::Gacha::GetInformation::~GetInformation() = default;
