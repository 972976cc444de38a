#include "net/api/messages/ProfileEdit.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileEdit)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ProfileEditPost, firstName, lastName, nickName, introduction)

}  // namespace API

API::ProfileEdit::ProfileEdit() = default;
API::ProfileEdit::~ProfileEdit() = default;
