#pragma once

// The endpoint catalogue test: the fixture and the row form, shared by the units that hold the
// rows. Each unit of rows includes only its rows' endpoints.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApiTestSupport.h"
#include "Json/Json.h"
#include "front/AppliAPIManager.h"
#include "net/api/APIManager.h"

namespace CatalogueTests {

using Zelvin::Game::APIManager;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

// How an endpoint is created: the front's creators, or the API manager's own (the login-time
// challenge check).
enum class Kind { Session, NoPlayer, Direct };
// Which event rows of the returned player state carry the post's event id.
enum class Hook { None, QuestAndBattle, Battle };

using OnError = std::function<void(IAPIRequest&, const APIErrorResponseData&)>;
using OnAnswer = std::function<void(Engine::Json)>;

// What one endpoint adds to a round trip: its request, made by the kind's creator, and its typed
// steps behind a small interface, so that the round trip itself is compiled once for every endpoint
// and a row costs its unit one small class.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    // A fresh request; none when the creator failed.
    [[nodiscard]] virtual std::shared_ptr<IAPIRequest> Create() const = 0;
    // The name the request's class gives itself.
    [[nodiscard]] virtual std::string ApiName(const IAPIRequest& request) const = 0;
    virtual void SetData(IAPIRequest& request) const = 0;
    virtual void Send(IAPIRequest& request, OnAnswer onAnswer, OnError onError) const = 0;
};

struct CatalogueRow {
    std::string endpoint;
    Kind kind;
    std::shared_ptr<const Endpoint> make;
    bool noBody;
    std::string expectedPost;
    std::string payload;
    Hook hook;
};

class CatalogueTest : public ApiTest::ApiLoopbackTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override;
    void TearDown() override;

    // One round trip: the body the kind sends, the post the server read, and the answer as the
    // sender gets it.
    void RoundTrip(const CatalogueRow& row);

    std::string playerId;
};

template <class T, Kind KIND>
class EndpointOf final : public Endpoint {
public:
    using Post = typename T::PostDataType;

    explicit EndpointOf(Post post) : _post(std::move(post)) {}

    [[nodiscard]] std::shared_ptr<IAPIRequest> Create() const override {
        auto created = [] {
            if constexpr (KIND == Kind::NoPlayer) {
                return AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<T>();
            } else if constexpr (KIND == Kind::Direct) {
                return APIManager::Instance().CreateRequest<T>();
            } else {
                return AppliAPIManager::CreateRequest<T>();
            }
        }();
        if (!created.Ok()) return nullptr;
        return created.Value();
    }

    [[nodiscard]] std::string ApiName(const IAPIRequest& request) const override {
        return static_cast<const T&>(request).apiName();
    }

    void SetData(IAPIRequest& request) const override { static_cast<T&>(request).SetData(_post); }

    void Send(IAPIRequest& request, OnAnswer onAnswer, OnError onError) const override {
        static_cast<T&>(request).Send(
            [onAnswer = std::move(onAnswer)](const typename T::ResponseType& response) {
                onAnswer(Engine::Json(response));
            },
            std::move(onError));
    }

private:
    Post _post;
};

template <class T, Kind KIND>
CatalogueRow Row(typename T::PostDataType post, bool noBody, std::string expectedPost, std::string payload,
                 Hook hook) {
    return CatalogueRow{std::string(T::API_NAME),
                        KIND,
                        std::make_shared<const EndpointOf<T, KIND>>(std::move(post)),
                        noBody,
                        std::move(expectedPost),
                        std::move(payload),
                        hook};
}

// The rows, in three parts: under the sanitizers a part costs its unit about 0.4 GB and each row
// some 23 MB more, so a part holds at most 30 rows to stay well under 1.5 GB.
std::vector<CatalogueRow> CatalogueRows1();
std::vector<CatalogueRow> CatalogueRows2();
std::vector<CatalogueRow> CatalogueRows3();

}  // namespace CatalogueTests
