#include "net/api/messages/ResponseBase.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(Notice, type)

}  // namespace API
