#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>
#include "Core/Templates.h"
#include "Json/Json.h"
#include "app/Config.h"
#include "content/ContentIndex.h"
#include "model/LocalData.h"
#include "ui/WidgetTemplates.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

// Every template asset of the dev content's widget bundles names a builder the client registers,
// and the bundles the widgets load by name exist.
TEST(DevContentTemplates, WidgetBundlesNameRegisteredBuilders) {
    Engine::Templates::Reset();
    RegisterWidgetTemplates();
    Components::Tutorial::RegisterTutorial();
    const auto read = Tools::ReadContentIndex(CONTENT_SOURCE_DIR);
    ASSERT_EQ(read.error, "");
    const auto& parsed = read.index;
    std::vector<std::string> bundles;
    for (const auto& bundle : parsed.at("bundles")) {
        const auto name = bundle.at("name").get<std::string>();
        bundles.push_back(name);
        // Other libraries register the builders of their own bundles (figures, pages).
        if (!bundle.contains("assets") || name.rfind("initial/components/", 0) != 0) continue;
        for (const auto& asset : bundle.at("assets")) {
            if (asset.at("kind").get<std::string>() != "Template") continue;
            const auto templateName = asset.at("template").get<std::string>();
            // A feature's body in a component bundle: the feature list test checks it.
            if (templateName.rfind("page/", 0) == 0) continue;
            EXPECT_TRUE(Engine::Templates::Contains(templateName)) << name << " names " << templateName;
        }
    }
    for (const char* needed :
         {"initial/components/header", "initial/components/footer", "initial/components/page",
          "initial/components/popup/assetdetailpopup", "initial/components/popup/receiveassetpopup",
          "initial/components/popup/unlockconditionconfirmpopup", "initial/components/tutorial"}) {
        EXPECT_NE(std::find(bundles.begin(), bundles.end(), needed), bundles.end()) << needed;
    }
    Engine::Templates::Reset();
}

// Every page the facade opens in the web view is in the dev content's web folder.
TEST(DevContentTemplates, WebPagesTheFacadeOpensExist) {
    LocalData::Url = std::make_shared<Logic::Url>();
    LocalData::Url->webViewUrl = "";
    const auto web = std::filesystem::path(CONTENT_SOURCE_DIR) / "web";
    for (const auto& page :
         {Config::APPLI_URL_INFO_ALL(), Config::APPLI_URL_INFO_UPDATE(), Config::APPLI_URL_INFO_BUG(),
          Config::APPLI_URL_HELP(), Config::APPLI_URL_SUPPORT(), Config::APPLI_URL_CONTACT(),
          Config::AGREEMENT(), Config::PRIVACYPOLICY(), Config::ROWATTENTION(), Config::CURRENCY()}) {
        std::ifstream file(web / page.substr(1));
        ASSERT_TRUE(file) << page;
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find("<title>"), std::string::npos) << page;
    }
    LocalData::Url.reset();
}

}  // namespace
