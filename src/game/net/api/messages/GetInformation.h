/*
 * Declares the call for the gacha notices. It posts NullPost, as it takes no parameters, and the
 * answer adds a list of notices to the common ResponseBase part.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Gacha {

struct Information {
    int id = 0;
    std::string title;
    int typeId = 0;
    int referenceId = 0;
    // An int, not a bool, unlike flags such as isResumed in the practice game records.
    int isImportant = 0;
    std::string thumbnail;
    std::string content;
    int osType = 0;
    int priority = 0;
    // This time and the two after it are kept as text, so code that compares them has to parse
    // them first.
    std::string displayAt;
    std::string startAt;
    std::string endAt;
};
ENGINE_JSON_RECORD_DECLARE(Information)

class GachaInfoResponse : public ResponseBase {
public:
    // The qualified type is needed, as the member has the same name as the struct. No notices
    // means an empty vector.
    std::vector<::API::Gacha::Information> Information;
};
ENGINE_JSON_RECORD_DERIVED(GachaInfoResponse, ResponseBase, Information)

// "gacha/information": the gacha notices.
class GetInformation final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost, GachaInfoResponse> {
public:
    GetInformation();
    ~GetInformation() override;

    static constexpr std::string_view API_NAME = "gacha/information";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Gacha

CLIENT_ENDPOINT_EXTERN(::API::Gacha::GetInformation)
