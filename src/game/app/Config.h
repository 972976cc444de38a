#pragma once

#include <string>

#ifndef CLIENT_STORE_URL
#define CLIENT_STORE_URL "https://store.example.invalid/app"
#endif

// Deployment settings and shared presets of the client.
class Config {
public:
    // The app's page in the store (a deployment setting; the update popup opens it).
    static constexpr const char* STORE_URL = CLIENT_STORE_URL;

    // The in-game web pages: the settings file's web page address followed by a fixed path,
    // read at each call (defined with the settings record, in the player model).
    static std::string APPLI_URL_INFO_ALL();
    static std::string APPLI_URL_INFO_BUG();
    static std::string APPLI_URL_INFO_UPDATE();
    static std::string APPLI_URL_INFO_DETAIL();
    static std::string APPLI_URL_HELP();
    static std::string APPLI_URL_SUPPORT();
    static std::string APPLI_URL_CONTACT();
    static std::string AGREEMENT();
    static std::string PRIVACYPOLICY();
    static std::string ROWATTENTION();
    static std::string CURRENCY();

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

    // Text colour presets.
    enum class ColorType {
        Black = 0,
        White = 1,
        Red = 2,
        Yellow = 3,
        Green = 4,
        Gray = 5,
        Mental = 6,
        Beauty = 7,
        Vital = 8,
        RealRed = 9,
        SynchroTalk = 10,
    };

    static constexpr const char* COLOR_BLACK = "#000000FF";
    static constexpr const char* COLOR_WHITE = "#FFFFFFFF";
    static constexpr const char* COLOR_RED = "#FF6666FF";
    static constexpr const char* COLOR_YELLOW = "#ffce50ff";
    static constexpr const char* COLOR_GREEN = "#7dc7cbff";
    static constexpr const char* COLOR_GRAY = "#b8b8b8ff";
    static constexpr const char* COLOR_MENTAL = "#ffdf5f";
    static constexpr const char* COLOR_BEAUTY = "#ff7495";
    static constexpr const char* COLOR_VITAL = "#7cbaff";
    static constexpr const char* COLOR_REAL_RED = "#ff0000";
    static constexpr const char* COLOR_SYNCHRO_TALK = "#F5DC7DFF";
};
