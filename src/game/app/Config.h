#pragma once

#ifndef CLIENT_STORE_URL
#define CLIENT_STORE_URL "https://store.example.invalid/app"
#endif

// Deployment settings and shared presets of the client.
class Config {
public:
    // The app's page in the store (a deployment setting; the update popup opens it).
    static constexpr const char* STORE_URL = CLIENT_STORE_URL;

    // Text sizes of widgets.
    enum class FontSize {
        size14 = 14,
        size16 = 16,
        size18 = 18,
        size21 = 21,
        size24 = 24,
        size26 = 26,
        size28 = 28,
        size32 = 32,
        size37 = 37,
        size48 = 48,
    };
};
