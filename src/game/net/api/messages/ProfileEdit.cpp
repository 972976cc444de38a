#include "net/api/messages/ProfileEdit.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileEdit)
