#include "net/api/messages/PresentReceiveRequesst.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PresentReceiveRequesst)

namespace API {

ENGINE_JSON_RECORD_DEFINE(PresentReceivePost, userPresentIdList)

}  // namespace API

API::PresentReceiveRequesst::PresentReceiveRequesst() = default;
API::PresentReceiveRequesst::~PresentReceiveRequesst() = default;
