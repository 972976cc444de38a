/*
 * Describes the chara call, which sends no parameters and reads no typed answer: NullPost and
 * NullResponse fill both sides, so there are no JSON records to declare or keep in step.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/NullResponse.h"

namespace API {

// "chara": no screen sends it.
class CharaRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost,
                                                     Zelvin::Networking::API::NullResponse> {
public:
    CharaRequest();
    ~CharaRequest() override;

    static constexpr std::string_view API_NAME = "chara";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CharaRequest)
