/*
 * Supplies small request types that let tests run the request base classes without a real
 * endpoint. Two of them count their constructions, which shows whether a refused creation built
 * anything, and one has a receive hook whose result a test can choose. The other two each switch
 * on a single behaviour by overriding one virtual method.
 */
#pragma once

#include <memory>
#include <string>

#include "Json/Json.h"
#include "net/api/APIResponseDataBase.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/JsonAPIRequestWithGUID.h"
#include "net/api/NullPost.h"
#include "net/api/NullResponse.h"

namespace ApiTest {

namespace API = Zelvin::Networking::API;

// The JSON names equal the field names and keep this order, which the tests compare as text.
struct TestPost {
    int userCardId = 0;
    std::string name;
};
ENGINE_JSON_RECORD(TestPost, userCardId, name)

class TestResponse : public API::APIResponseDataBase {
public:
    int value = 0;
    std::string text;
};
// The derived form of the macro also names the base record, next to the two fields added here.
ENGINE_JSON_RECORD_DERIVED(TestResponse, API::APIResponseDataBase, value, text)

// An endpoint the tests own: counts how it was made and how often its hook ran.
class TestRequest : public API::JsonAPIRequest<TestPost, TestResponse> {
public:
    // Shared by all instances and never reset here, so a test that reads it sets it to zero first.
    static inline int constructed = 0;
    TestRequest() { ++constructed; }

    [[nodiscard]] std::string apiName() const override { return "test/echo"; }
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              TestResponse& response) override {
        ++hookCalls;
        // Records what the hook was given, so a test can tell that the answer was already parsed
        // when it ran.
        hookSaw = response.value;
        return hookResult;
    }

    int hookCalls = 0;
    int hookSaw = 0;
    // Success by default; a test assigns an error to make the hook fail.
    Engine::Status hookResult = Engine::Success();
};

class TestGuidRequest : public API::JsonAPIRequestWithGUID<API::NullPost, API::NullResponse> {
public:
    static inline int constructed = 0;
    TestGuidRequest() { ++constructed; }
    [[nodiscard]] std::string apiName() const override { return "test/guid"; }
};

class ValidatingRequest : public API::JsonAPIRequest<API::NullPost, API::NullResponse> {
public:
    [[nodiscard]] std::string apiName() const override { return "test/validated"; }
    [[nodiscard]] bool doValidation() const override { return true; }
};

class IgnoringRequest : public API::JsonAPIRequest<API::NullPost, API::NullResponse> {
public:
    [[nodiscard]] std::string apiName() const override { return "test/ignoring"; }
    [[nodiscard]] bool ignoreError() const override { return true; }
};

}  // namespace ApiTest
