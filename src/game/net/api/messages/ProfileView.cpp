#include "net/api/messages/ProfileView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileView)
