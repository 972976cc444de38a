/*
 * Shared fixture for tests that drive the gacha top page against a dev server, with bundles and
 * downloads answered in memory. Setup loads the same content for the server and the client, then
 * fixes the time and the player on both sides. A test opens the page, taps draw buttons, and reads
 * labels, popups and recorded server calls through the helpers. Player changes should go through
 * the one setter here, or the page and the server would disagree about balances and tickets.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/SkeletonData.h"
#include "Assets/TemplateAsset.h"
#include "Assets/Texture2D.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "media/MarrowGenerator.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/gacha/GachaConfirmPopup.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaTopScene.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/TextBase.h"

namespace GachaTest {

using Json = nlohmann::ordered_json;
using Page::Gacha::GachaExecuteButton;
using Page::Gacha::GachaTopScene;

// The fixture's figure textures: red this times the character, green times the texture number.
inline constexpr int FIGURE_STEP = 20;

// The top page against the dev server, both sides reading the dev content's gacha tables, on
// 21 December 2026 for a player out of the tutorial since the 18th with 2500 paid and 5000 free
// diamonds, 640 friend points and two live SR tickets (and an expired one).
class GachaTopTest : public PagesTest::PageTest {
protected:
    // The base setup has to run first, as the server and player used below belong to it. A failed
    // assertion returns from here at once, leaving the rest of the setup undone.
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        bundles.immediate = true;
        // Reports every download as finished within the call, so the page does not wait for one.
        _download = GachaTopScene::bundleDownload().Install(
            [](const std::vector<std::string>&, std::function<void()> done) { done(); });
        InstallFigures();
        SetTime("2026-12-21 10:00:00");
        SetPlayer([](Json& user) {
            user["tutorialAt"] = "2026-12-18 10:00:00";
            user["friend"] = 640;
            user["card"] = 200;
            // The outer braces are the list, the next pair is its single object, and the innermost
            // pairs are key and value.
            user["Currency"] = Json::array({{{"id", 1}, {"masterId", 1}, {"paid", 2500}, {"free", 5000}}});
            // At 10:00 the first ticket has 45 minutes and 30 seconds left, the second about a
            // month, and the third ended the day before.
            user["Ticket"] = Json::array({Ticket(1, "2026-12-21 10:45:30"), Ticket(2, "2027-01-20 05:30:00"),
                                          Ticket(3, "2026-12-20 05:00:00")});
        });
    }
    // The bundle loader goes first because it captures this fixture and must not outlive it. The
    // base teardown comes last, mirroring the setup.
    void TearDown() override {
        MarrowGenerator::SetBundleLoader({});
        _figureTextures.clear();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }
    // The base figure bundle as the dev content ships it; each character texture answers in a
    // colour of its own (see `FIGURE_STEP`).
    void InstallFigures() {
        std::ifstream in(PAGES_CONTENT_SOURCE "/figures/sd_figure.json", std::ios::binary);
        std::vector<std::uint8_t> skeleton{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
        bundles.bundles["initial/sdchara/basesd/gacha_sd"] = {
            std::make_shared<Engine::TemplateAsset>("gacha_sd", "SdFigure"),
            std::make_shared<Engine::SkeletonData>("sd_figure", std::move(skeleton))};
        // Answers before returning: it gathers a bundle for each requested name and then calls
        // back once with the whole set.
        MarrowGenerator::SetBundleLoader([this](const std::vector<std::string>& names, auto onFinish, auto) {
            MarrowGenerator::Bundles found;
            for (const auto& name : names) {
                // A bundle opens once by name, however many figures wear it.
                auto& bundle = _figureTextures[name];
                // Looking the name up has already made an empty entry, so a null pointer means
                // first use. The bundle is then stored through the reference, and later requests
                // share it.
                if (!bundle) {
                    // "…/100{texture}0{character:02}"
                    const std::string id = name.substr(name.rfind('/') + 1);
                    // The name must end in two digits. "1002003" gives character 3 and texture 2,
                    // hence red 60 and green 40. Each channel is one byte, so character numbers up
                    // to 12 stay distinct before the red wraps.
                    const int chara = std::stoi(id.substr(id.size() - 2));
                    const int number = id.size() > 4 ? id[3] - '0' : 0;
                    Engine::Texture2D texture(2, 2);
                    for (int x = 0; x < 2; ++x)
                        for (int y = 0; y < 2; ++y)
                            texture.SetPixel32(x, y,
                                               {static_cast<std::uint8_t>(chara * FIGURE_STEP),
                                                static_cast<std::uint8_t>(number * FIGURE_STEP), 200, 255});
                    Engine::AssetBundleBuilder builder(name);
                    builder.AddTexture(id, texture);
                    bundle = Engine::AssetBundle::LoadFromMemory(builder.Build().Value());
                }
                found[name] = bundle;
            }
            onFinish(found);
        });
    }
    static Json Ticket(int id, const std::string& expiry) {
        return {{"id", id}, {"masterId", 2}, {"expiredAt", expiry}, {"deletedAt", ""}};
    }
    // The same player on the server and in the client's model.
    void SetPlayer(const std::function<void(Json&)>& edit) {
        Json user;
        // The edited state is copied out inside the callback, then put through the client's own
        // JSON reader, so both sides start from the same data.
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            edit(state.user);
            user = state.user;
        });
        auto read = User::FromJson(user.dump());
        // On failure this leaves only the helper, not the calling test, and the client keeps its
        // previous player.
        ASSERT_TRUE(read.Ok());
        LocalData::User = read.Value();
    }

    // An id of 0 opens the page with no parameter at all. Returns only after loading has finished
    // and a few more frames have run. A page that fails to open is recorded as a failure and gives
    // null, so callers must check.
    GachaTopScene* OpenTop(int initialGachaId = 0) {
        std::shared_ptr<SceneChangeParam::GachaParam> param;
        if (initialGachaId) {
            param = std::make_shared<SceneChangeParam::GachaParam>();
            param->initialGachaId = initialGachaId;
        }
        auto* page = Open<GachaTopScene>("gacha_top", param);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
        Settle();
        Step(5);
        return page;
    }
    // Styled text wins over the plain label; "?" means the button has neither.
    static std::string Label(ButtonBase& button) {
        if (auto* styled = button.styledTextObject.Get()) return styled->GetText();
        auto* label = button.textObject.Get();
        auto* text = label ? label->TextComponent() : nullptr;
        return text ? text->GetText() : "?";
    }
    // The labels of the shown draw buttons, in order.
    static std::vector<std::string> Prices(const GachaTopScene& page) {
        std::vector<std::string> prices;
        for (const auto& ref : page._gachaExecuteButtonCaches) {
            auto* button = ref.Get();
            // Hidden buttons are skipped, so positions in this result can differ from the indices
            // used for tapping.
            if (!button || !button->GetGameObject()->ActiveSelf()) continue;
            prices.push_back(Label(*button->_button));
        }
        return prices;
    }
    // Counts draw requests among all the calls recorded so far, which makes it a running total.
    int Draws() const {
        int count = 0;
        for (const auto& call : api.Calls())
            if (call.endpoint == "gacha/draw") ++count;
        return count;
    }
    // The index counts hidden buttons too. False means there was no such button or the tap was not
    // accepted; true says only that the tap ran, not that a draw followed.
    bool TapDrawButton(GachaTopScene& page, std::size_t index) {
        if (index >= page._gachaExecuteButtonCaches.size()) return false;
        auto* button = page._gachaExecuteButtonCaches[index].Get();
        if (!button) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(button->_button->GetGameObject())) return false;
        sim.Run();
        Step(30);
        return true;
    }
    // Looks only at the last popup in the list, and gives null if its body is of another kind.
    Page::Gacha::GachaConfirmPopup* Confirmation() {
        const auto& list = Popup::popupList();
        if (list.empty() || !list.back()) return nullptr;
        auto* body = list.back()->bodyInstanceObject.Get();
        return body ? body->GetComponent<Page::Gacha::GachaConfirmPopup>() : nullptr;
    }
    // Text under an inactive parent also counts as hidden, which keeps it apart from text that is
    // shown but empty.
    static std::string TextOf(const Engine::ObjectRef<Engine::Text>& text) {
        return text && text->GetGameObject()->ActiveInHierarchy() ? text->GetText() : "(hidden)";
    }

    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> _figureTextures;
    UiTest::FakeBundles bundles;
    ::Slot<void(const std::vector<std::string>&, std::function<void()>)>::Token _download, _animationDownload;
};

}  // namespace GachaTest
