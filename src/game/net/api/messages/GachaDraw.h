/*
 * Declares the gacha draw. The post names the gacha, its detail and the asset to consume, and the
 * answer brings the directions and the rewards side by side.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/Gacha.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Gacha {

struct GachaDrawPost {
    int gachaId = 0;
    int gachaDetailId = 0;
    int consumeAssetId = 0;
};
ENGINE_JSON_RECORD_DECLARE(GachaDrawPost)

class GachaDrawResponse : public ResponseBase {
public:
    // The type has to be fully qualified: the member takes the same name, and an unqualified use
    // would change its meaning inside the class. Test for a value before reading Direction.
    std::optional<::API::Gacha::Gacha> Gacha;
    std::vector<::Logic::Reward> Reward;
};
ENGINE_JSON_RECORD_DERIVED(GachaDrawResponse, ResponseBase, Gacha, Reward)

// "gacha/draw": draws from a gacha; the answer carries one direction per draw.
class GachaDraw final : public Zelvin::Networking::API::JsonAPIRequest<GachaDrawPost, GachaDrawResponse> {
public:
    GachaDraw();
    ~GachaDraw() override;

    static constexpr std::string_view API_NAME = "gacha/draw";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Gacha

CLIENT_ENDPOINT_EXTERN(::API::Gacha::GachaDraw)
