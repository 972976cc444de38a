/*
 * Checks how OAuth 1.0 requests are signed, from the normalised address through the base string to
 * the signature and the Authorization header, and how form bodies and service addresses are built.
 * Nonce and timestamp are passed in with each request, so a signature is the same on every run and
 * can be compared with a fixed text. Nothing is sent.
 */
#include "Twitter/OAuthSigner.h"

#include <gtest/gtest.h>

#include "Twitter/TwitterSettings.h"

namespace Platform::Twitter {
namespace {

struct SigningCase {
    const char* name;
    OAuthRequest request;
    const char* signature;
};

// Fills a request by position, as the tables need it in one expression. An empty token or token
// secret stands for a request made before there is one.
OAuthRequest Request(std::string method, std::string url, std::string consumerKey, std::string consumerSecret,
                     std::string token, std::string tokenSecret, std::string nonce, std::int64_t timestamp,
                     FormParameters extraOAuth, FormParameters body, OAuthVersionParameter version) {
    OAuthRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.consumerKey = std::move(consumerKey);
    r.consumerSecret = std::move(consumerSecret);
    r.token = std::move(token);
    r.tokenSecret = std::move(tokenSecret);
    r.nonce = std::move(nonce);
    r.timestamp = timestamp;
    r.extraOAuth = std::move(extraOAuth);
    r.body = std::move(body);
    r.version = version;
    return r;
}

TEST(OAuthSigner, SignaturesMatchThePublishedExamples) {
    // When oauth_version is sent it is signed as well, so leaving it out gives another signature
    // for the same request.
    const auto omitted = OAuthVersionParameter::Omitted;
    const SigningCase cases[] = {
        // The three steps of the protocol's own worked example.
        {"temporary credentials",
         Request("POST", "https://photos.example.net/initiate", "dpf43f3p2l4k3l03", "kd94hf93k423kf44", "",
                 "", "wIjqoS", 137131200, {{"oauth_callback", "http://printer.example.com/ready"}}, {},
                 omitted),
         "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {"token credentials",
         Request("POST", "https://photos.example.net/token", "dpf43f3p2l4k3l03", "kd94hf93k423kf44",
                 "hh5s93j4hdidpola", "hdhd0244k9j7ao03", "walatlh", 137131201,
                 {{"oauth_verifier", "hfdp7dh39dks9884"}}, {}, omitted),
         "gKgrFCywp7rO0OXSjdot/IHF7IU="},
        {"resource with a query",
         Request("GET", "http://photos.example.net/photos?file=vacation.jpg&size=original",
                 "dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfkkdhi9sl3r4s00", "chapoH",
                 137131202, {}, {}, omitted),
         "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
        // The posting service's documented example: a form body with blanks, '+', ',' and '!', a
        // query parameter, and oauth_version. The address is only hashed here.
        {"status update with a body",
         Request("POST", "https://api.twitter.com/1.1/statuses/update.json?include_entities=true",
                 "xvz1evFS4wEEPTGEFPHBog", "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
                 "370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb",
                 "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg",
                 1318622958, {}, {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"}},
                 OAuthVersionParameter::Sent),
         "hCtSmYh+iHYCEqBWrE7C7hYmtUk="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OAuthSigner::Sign(c.request).signature, c.signature);
    }
}

TEST(OAuthSigner, BaseStringEncodesQueryAndBodyParametersOnce) {
    // Query values arrive encoded (b5 is "=%3D"), the body's '+' is a blank, and empty values stay.
    const auto request = Request("POST", "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                                 "9djdj82h48djs9d2", "", "kkk9d7dh3k39sjv7", "", "7d8f3e4a", 137131201, {},
                                 OAuthSigner::ParseForm("c2&a3=2+q"), OAuthVersionParameter::Omitted);
    // Parameters from the query, the body and the OAuth set are decoded, encoded afresh, sorted
    // and joined, and the joined text is encoded once more. So b5, which decodes to "=%3D",
    // becomes %3D%253D and then %253D%25253D. Both a3 entries stay, ordered by value, and c%40
    // sorts before c2 because '%' comes before '2'.
    EXPECT_EQ(OAuthSigner::Sign(request).baseString,
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%"
              "25253D%26c%"
              "2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_"
              "signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk9d7dh3k39sjv7");
}

TEST(OAuthSigner, BaseStringUriNormalisesSchemeHostAndDefaultPort) {
    struct Case {
        const char* url;
        const char* uri;
    };
    // Scheme and host turn to lower case but the path keeps its own. Port 80 goes for http and 443
    // for https, while 8080 and 8443 stay. Query and fragment are cut, and an empty path becomes
    // "/".
    const Case cases[] = {
        {"HTTP://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
        {"https://Example.com:443", "https://example.com/"},
        {"http://127.0.0.1:8443/1.1/media/upload.json#top", "http://127.0.0.1:8443/1.1/media/upload.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(OAuthSigner::BaseStringUri(c.url), c.uri);
    }
}

TEST(OAuthSigner, AuthorizationHeaderCarriesEveryProtocolParameterEncoded) {
    const auto request =
        Request("POST", "https://photos.example.net/initiate", "dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", "",
                "wIjqoS", 137131200, {{"oauth_callback", "http://printer.example.com/ready"}}, {},
                OAuthVersionParameter::Omitted);
    // Parameters stand in sorted order, the signature among them. The empty token adds no
    // oauth_token, and the Base64 signature is encoded too: its '/' becomes %2F and its '='
    // becomes %3D.
    EXPECT_EQ(OAuthSigner::Sign(request).authorization,
              "OAuth oauth_callback=\"http%3A%2F%2Fprinter.example.com%2Fready\", "
              "oauth_consumer_key=\"dpf43f3p2l4k3l03\", oauth_nonce=\"wIjqoS\", "
              "oauth_signature=\"74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D\", oauth_signature_method=\"HMAC-SHA1\", "
              "oauth_timestamp=\"137131200\"");
}

TEST(OAuthSigner, FormBodyAndParseFormRoundTripEveryByte) {
    // Covers Base64 signs, multi-byte text with a no-break space and a line break, an empty value,
    // and separators inside a key and a value.
    const FormParameters form = {
        {"media_data", "ab+/=="}, {"status", "み まわり\u00a0#タグ\n改行"}, {"empty", ""}, {"a&b", "c=d"}};
    const std::string body = OAuthSigner::FormBody(form);
    // '+', '/' and '=' of Base64 must not reach the server as a blank or a separator.
    EXPECT_TRUE(body.starts_with("media_data=ab%2B%2F%3D%3D&status="));
    // Left as they are, the '&' and '=' in this pair would make ParseForm split it into the wrong
    // parameters. The comparison below also needs the order of the form kept.
    EXPECT_NE(body.find("&a%26b=c%3Dd"), std::string::npos);
    EXPECT_EQ(OAuthSigner::ParseForm(body), form);
}

TEST(TwitterSettings, PathsGoToTheirBaseAndAnEmptyBaseGivesNoAddress) {
    // The bases are for OAuth, resources and uploads, in that order. The first ends in a slash to
    // show that joining does not double it.
    TwitterSettings settings{"http://o.test/", "http://a.test", "http://u.test"};
    EXPECT_EQ(settings.OAuthUrl("request_token"), "http://o.test/oauth/request_token");
    EXPECT_EQ(settings.ResourceUrl("statuses/update"), "http://a.test/1.1/statuses/update.json");
    EXPECT_EQ(settings.ResourceUrl("media/upload"), "http://u.test/1.1/media/upload.json");
    const TwitterSettings empty;
    // An empty base gives an empty text and not a bare path, which lets a caller see that there is
    // nowhere to send to.
    EXPECT_EQ(empty.OAuthUrl("request_token"), "");
    EXPECT_EQ(empty.ResourceUrl("statuses/update"), "");
    EXPECT_EQ(empty.ResourceUrl("media/upload"), "");
}

}  // namespace
}  // namespace Platform::Twitter
