#pragma once

#include <map>
#include <string>

namespace Orbix {

// Supplies the platform SDK's app id, secret and config keys, and the Twitter app credentials.
class OrbixInitConfig {
public:
    using ConfigKeys = std::map<std::string, std::string>;

    virtual ~OrbixInitConfig() = default;
    virtual std::string PaymentAppId() = 0;
    virtual std::string PaymentAppSecret() = 0;
    virtual ConfigKeys PaymentConfigKeys() { return _paymentConfigKeys; }
    // Nothing reads it.
    virtual int RetryCount() { return _retryCount; }
    virtual std::string TwitterKey() = 0;
    virtual std::string TwitterSecret() = 0;

protected:
    ConfigKeys _paymentConfigKeys;
    int _retryCount = 0;
};

}  // namespace Orbix
