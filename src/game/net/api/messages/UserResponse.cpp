/*
 * Defines the JSON record of UserPost, with User as its field.
 */
#include "net/api/messages/UserResponse.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(UserPost, User)

}  // namespace API
