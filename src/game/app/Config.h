#pragma once

#include <string>

#ifndef CLIENT_STORE_URL
#define CLIENT_STORE_URL "https://store.example.invalid/app"
#endif
#ifndef CLIENT_CONTENT_HOST
#define CLIENT_CONTENT_HOST "http://127.0.0.1:8080"
#endif
#ifndef CLIENT_EVENT_TOKEN_FIRST_BOOT
#define CLIENT_EVENT_TOKEN_FIRST_BOOT "fb01ab"
#endif
#ifndef CLIENT_EVENT_TOKEN_TUTORIAL_CLEAR
#define CLIENT_EVENT_TOKEN_TUTORIAL_CLEAR "tc02cd"
#endif

// Deployment settings and shared presets of the client.
class Config {
public:
    // The app's page in the store (a deployment setting; the update popup opens it).
    static constexpr const char* STORE_URL = CLIENT_STORE_URL;

    // The content host (a build setting the executable may override) followed by "/App/Client".
    static std::string SETTING_JSON_PATH() { return ContentHost() + "/App/Client"; }
    static std::string& ContentHost() {
        static std::string host = CLIENT_CONTENT_HOST;
        return host;
    }
    static constexpr const char* SETTING_JSON_FILE_NAME = "setting.json";
    static constexpr const char* EVENT_TOKEN_FIRST_BOOT = CLIENT_EVENT_TOKEN_FIRST_BOOT;
    static constexpr const char* EVENT_TOKEN_TUTORIAL_CLEAR = CLIENT_EVENT_TOKEN_TUTORIAL_CLEAR;
    static constexpr int NORMAL_QUEST_AREA_ID = 1;
    static constexpr float TIME_OUT = 5.0f;
    // Kept with the other constants; no request reads it: they get the API client's 30 seconds.
    static constexpr float API_TIME_OUT = 10.0f;
    static constexpr int CANVAS_WIDTH = 1136;
    static constexpr int CANVAS_HEIGHT = 640;

    // The in-game web pages: the settings file's webViewUrl followed by the page's path, read at
    // each call ("" before the settings file). Defined with the settings record, in the player model.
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

    static constexpr const char* COLOR_CODE_BLACK = "#000000FF";
    static constexpr const char* COLOR_CODE_WHITE = "#FFFFFFFF";
    static constexpr const char* COLOR_CODE_RED = "#FF6666FF";
    static constexpr const char* COLOR_CODE_YELLOW = "#ffce50ff";
    static constexpr const char* COLOR_CODE_GREEN = "#7dc7cbff";
    static constexpr const char* COLOR_CODE_GRAY = "#b8b8b8ff";
    static constexpr const char* COLOR_CODE_MENTAL = "#ffdf5f";
    static constexpr const char* COLOR_CODE_BEAUTY = "#ff7495";
    static constexpr const char* COLOR_CODE_VITAL = "#7cbaff";
    static constexpr const char* COLOR_CODE_REAL_RED = "#ff0000";
    static constexpr const char* COLOR_CODE_SYNCHRO_TALK = "#F5DC7DFF";
    static constexpr const char* COLOR_CODE_LEVEL = "#7dc7cb";
    static constexpr const char* COLOR_CODE_NOT_ENUFF = "#dc5d8b";
    static constexpr const char* COLOR_CODE_NOT_ADD = "#7dc7cb";
    static constexpr const char* COLOR_CODE_TEXT_WARNING = "#f1a4af";
};
