/*
 * Checks the home screen's event banners from the link text to the picture on the cell. The first
 * two tests need no scene: one turns transition texts into a page and parameter, the other asks
 * the picture cache which addresses it accepts. The rest build a looping pager with a cell
 * template, dots and two arrows, and feed it banners whose pictures a loopback server delivers.
 * Taps go through simulated input, the pager selects an entry and moves the dots, and cells fetch
 * pictures through the shared cache. Tween state and that cache are global, so they are reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "NetTestSupport.h"
#include "PageCanvas.h"
#include "Render/RenderSystem.h"
#include "Scroller/Scroller.h"
#include "Tween/Tweens.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "devserver/DevServer.h"
#include "pages/home/EventBannerCell.h"
#include "pages/home/EventBannerSlider.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GachaParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "ui/ButtonBase.h"
#include "ui/SliderDot.h"

using Engine::GameObject;
using Page::Mypage::BannerPictureCache;
using Page::Mypage::EventBannerCell;
using Page::Mypage::EventBannerSlider;

namespace {

TEST(EventBannerLink, TransitionTextGivesPageAndParameter) {
    // The text is split at its colons into a page, which is lowercased, and values whose meaning
    // depends on the page. The quest link takes its second value, so ":5:9" gives chapter 9. A
    // value that is no number drops the gacha parameter altogether, but leaves a friend parameter
    // with page type 0. "notTransition" means no link in exactly this spelling; with a capital N
    // it passes as a page name.
    struct Case {
        std::string text;
        bool link;
        std::string page;
        std::string param;  // "gallan 3", "gacha 12", "quest 9", "friend 3", "" for none
    } cases[] = {
        {"notTransition", false, "", ""},
        {"NotTransition", true, "nottransition", ""},
        {"shop", true, "shop", ""},
        {"gacha_top:12", true, "gacha_top", "gacha 12"},
        {"Gallan:3", true, "gallan", "gallan 3"},
        {"quest/chapter_and_stage_list:5:9", true, "quest/chapter_and_stage_list", "quest 9"},
        {"friend:list", true, "friend", "friend 3"},
        {"friend:xyz", true, "friend", "friend 0"},
        {"shop:7", true, "shop", ""},
        {"gacha_top:abc", true, "gacha_top", ""},
        // Names that would reach outside the page folder, or name nothing.
        {"", false, "", ""},
        {"../../etc/passwd", false, "", ""},
        {"/mypage", false, "", ""},
        {"mypage/", false, "", ""},
        {"quest//top", false, "", ""},
        {"page name", false, "", ""},
        {":12", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto link = EventBannerCell::CreateTransition(c.text);
        ASSERT_EQ(link.has_value(), c.link);
        if (!link) continue;
        EXPECT_EQ(link->page, c.page);
        std::string param;
        // Turns the parameter's real type and main value back into text, so that one column of the
        // table can check them all. A type not listed here ends in the last branch and fails,
        // because a link without a known parameter must hold null.
        if (auto* p = dynamic_cast<SceneChangeParam::GallanParam*>(link->param.get())) {
            param = "gallan " + std::to_string(p->charaId);
            EXPECT_TRUE(p->alreadyRead);
        } else if (auto* p = dynamic_cast<SceneChangeParam::GachaParam*>(link->param.get())) {
            param = "gacha " + std::to_string(p->initialGachaId);
        } else if (auto* p = dynamic_cast<SceneChangeParam::QuestParam*>(link->param.get())) {
            param = "quest " + std::to_string(p->chapterId);
            EXPECT_EQ(p->questType, Zelvin::Game::EnumList::QuestType::NONE);
        } else if (auto* p = dynamic_cast<SceneChangeParam::FriendParam*>(link->param.get())) {
            param = "friend " + std::to_string(static_cast<int>(p->PageType));
        } else {
            EXPECT_EQ(link->param, nullptr);
        }
        EXPECT_EQ(param, c.param);
    }
}

TEST(EventBannerLink, PicturesOnlyFromHttpsOrTheGameHost) {
    BannerPictureCache cache;
    // Plain http is accepted for this host alone, compared as a whole and whatever the port. A
    // longer name that merely begins with it is refused, and so is an address with another host
    // after an "@". Other schemes and relative paths fail too, while https passes for a foreign
    // host.
    cache.trustedHost = "127.0.0.1";
    EXPECT_TRUE(cache.Allows("https://cdn.example.org/banner/1.png"));
    EXPECT_TRUE(cache.Allows("http://127.0.0.1:8080/banner/1.png"));
    EXPECT_FALSE(cache.Allows("http://cdn.example.org/banner/1.png"));
    EXPECT_FALSE(cache.Allows("http://127.0.0.1.evil.org/banner/1.png"));
    EXPECT_FALSE(cache.Allows("http://evil.org@127.0.0.2/x.png"));
    EXPECT_FALSE(cache.Allows("file:///etc/passwd"));
    EXPECT_FALSE(cache.Allows("banner/1.png"));
    EXPECT_FALSE(cache.Allows(""));
}

// Encodes a picture of the given size; the tests look at its width, not at its pixels.
std::string Png(int width, int height) {
    Engine::Texture2D texture(width, height);
    auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// A 1136-wide horizontal pager of 485-wide banner cells, with dots, arrows and a picture server.
class EventBannerSliderTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        Platform::Tween::Tweens::Reset();
        BannerPictureCache::Reset();
        // The test server's pictures come over plain http, so the cache would refuse them without
        // this.
        BannerPictureCache::Instance().trustedHost = "127.0.0.1";
        // The width tells the pictures apart: number i is 10 + i pixels wide, so a sprite 11 wide
        // can only come from 1.png.
        for (int i = 0; i < 6; ++i) {
            WriteContent("banner/" + std::to_string(i) + ".png", Png(10 + i, 4));
        }

        ASSERT_TRUE(PagesTest::AttachCanvas());
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        auto* root = GameObject::CreateUI("EventBanner", canvas->GetTransform());
        slider = root->AddComponent<EventBannerSlider>();
        auto* list = GameObject::CreateUI("Scroller", root->GetTransform());
        list->GetTransform()->AsRect()->SetSizeDelta({1136, 240});
        slider->scroller = list->AddComponent<Platform::Scroller::Scroller>();
        slider->scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
        // Initialize turns this off again for a single banner.
        slider->scroller->loop = true;

        auto* cell = GameObject::CreateUI("CellTemplate", root->GetTransform());
        cell->GetTransform()->AsRect()->SetSizeDelta({485, 240});
        cell->AddComponent<Engine::Image>();
        cell->AddComponent<ButtonBase>();
        auto* view = cell->AddComponent<EventBannerCell>();
        view->cellIdentifier = "banner";
        view->_image = cell->GetComponent<Engine::Image>();
        // The template stays hidden; what appears in the list are copies of it.
        cell->SetActive(false);
        slider->cellTemplate = view;

        auto* dots = GameObject::CreateUI("Dots", root->GetTransform());
        slider->_sliderDot = dots->AddComponent<SliderDot>();
        auto* dot = GameObject::CreateUI("DotTemplate", root->GetTransform());
        dot->AddComponent<Engine::Image>();
        dot->SetActive(false);
        slider->_sliderDot->dotTemplate = dot;
        slider->_sliderDot->activeSprite =
            Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});

        // The arrows lie above the list at its ends, where the taps land.
        slider->_rightBtn = Arrow(*root, "Right", 520.0f);
        slider->_leftBtn = Arrow(*root, "Left", -520.0f);
    }
    // An arrow at x = 520 and 36 wide covers 502 to 538, inside the list's half width of 568.
    // Since it is created after the list under the same parent, it lies on top and receives the
    // tap.
    static ButtonBase* Arrow(GameObject& root, const char* name, float x) {
        auto* arrow = GameObject::CreateUI(name, root.GetTransform());
        arrow->GetTransform()->AsRect()->SetSizeDelta({36, 80});
        arrow->GetTransform()->AsRect()->SetAnchoredPosition({x, 0});
        arrow->AddComponent<Engine::Image>();
        return arrow->AddComponent<ButtonBase>();
    }
    // Also called in the middle of a test to start over, so it has to leave a state from which
    // SetUp can run again.
    void TearDown() override {
        Engine::RenderSystem::Detach();
        BannerPictureCache::Reset();
        Platform::Tween::Tweens::Reset();
        LoopbackTest::TearDown();
    }

    // Ids start at 1 and pictures at 0, so banner id 3 shows 2.png, which is 12 wide. SetUp writes
    // six pictures; a higher count would give banners whose picture is not found.
    std::vector<API::BannerData> Banners(int count) {
        std::vector<API::BannerData> banners;
        for (int i = 0; i < count; ++i) {
            API::BannerData banner;
            banner.id = i + 1;
            banner.imageUrl = server.BaseUrl() + "/banner/" + std::to_string(i) + ".png";
            banner.transition = "shop";
            banners.push_back(banner);
        }
        return banners;
    }

    // Taps the arrow through the input path.
    static void Tap(const Engine::ObjectRef<ButtonBase>& arrow) {
        ASSERT_TRUE(arrow);
        Engine::InputSimulator sim;
        ASSERT_TRUE(sim.Tap(arrow->GetGameObject()));
        sim.Run();
    }
    // Taps the arrow and waits for the list to come to rest.
    void Jump(const Engine::ObjectRef<ButtonBase>& arrow) {
        // A failed ASSERT in Tap leaves Tap alone, not this method or the test, so the wait below
        // still runs.
        Tap(arrow);
        ASSERT_TRUE(StepUntil([&] { return !slider->scroller->IsTweening(); }, 120));
    }

    EventBannerSlider* slider = nullptr;
};

TEST_F(EventBannerSliderTest, BannerCountsGiveEntriesDotsAndArrows) {
    // Two banners are entered twice: two cells of 485 cover 970 of the list's 1136, four cover
    // 1940. The dots still count the banners, not the entries. A single banner has nothing to page
    // to and loses arrows, dots and loop.
    struct Case {
        int banners, entries, dots;
        bool arrows, loop;
    } cases[] = {
        {1, 1, 0, false, false}, {2, 4, 2, true, true}, {3, 3, 3, true, true}, {5, 5, 5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banners);
        // Gives each case a new pager and canvas. The first round takes down what the framework
        // has just set up, and the framework's own TearDown clears the last one.
        TearDown();
        SetUp();
        slider->Initialize(Banners(c.banners));
        EXPECT_EQ(static_cast<int>(slider->_banner.size()), c.entries);
        EXPECT_EQ(slider->_originalBannerNum, c.banners);
        EXPECT_EQ(slider->_rightBtn->GetGameObject()->ActiveSelf(), c.arrows);
        EXPECT_EQ(slider->_leftBtn->GetGameObject()->ActiveSelf(), c.arrows);
        EXPECT_EQ(slider->scroller->loop, c.loop);
        if (c.arrows) {
            EXPECT_EQ(slider->_sliderDot->Count(), c.dots);
            EXPECT_EQ(slider->_sliderDot->ActiveIndex(), 0);
        } else {
            EXPECT_FALSE(slider->_sliderDot->GetGameObject()->ActiveSelf());
        }
    }
}

TEST_F(EventBannerSliderTest, ArrowsWrapAndTheDoubledEntriesHighlightTheirDot) {
    slider->Initialize(Banners(2));
    std::vector<int> selected, dots;
    for (int i = 0; i < 5; ++i) {
        Jump(slider->_rightBtn);
        selected.push_back(slider->_selectedIndex);
        dots.push_back(slider->_sliderDot->ActiveIndex());
    }
    // The selection runs over the four entries and wraps from 3 to 0, while the dot is the entry's
    // index modulo the two banners: entry 3 lights dot 1.
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(dots, (std::vector<int>{1, 0, 1, 0, 1}));

    // Two steps back from entry 1 pass 0 and wrap to 3.
    Jump(slider->_leftBtn);
    Jump(slider->_leftBtn);
    EXPECT_EQ(slider->_selectedIndex, 3);
    EXPECT_EQ(slider->_sliderDot->ActiveIndex(), 1);
}

TEST_F(EventBannerSliderTest, WrappingJumpsTakeTheShorterWayRound) {
    slider->Initialize(Banners(5));
    // Lets the list take up its first position, so that the distance below is measured from rest.
    Step();
    const float start = slider->scroller->ScrollPosition();
    // From the first banner back to the last: one cell to the left, not four to the right.
    Tap(slider->_leftBtn);
    float furthest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The greatest distance is kept over the whole movement, because the place where the
            // list stops would not reveal a detour through the other banners.
            furthest = std::max(furthest, std::abs(slider->scroller->ScrollPosition() - start));
            return !slider->scroller->IsTweening();
        },
        120));
    EXPECT_EQ(slider->_selectedIndex, 4);
    EXPECT_LE(furthest, EventBannerSlider::CELL_SIZE + 1.0f);
}

TEST_F(EventBannerSliderTest, JumpsAndSnapsSelectOnlyOnChangeExceptTheFirstEntry) {
    slider->Initialize(Banners(3));
    slider->UpdateView(2);
    slider->_sliderDot->Active(1);  // stands for a dot changed behind the pager's back
    // Entry 2 is already selected, so this call changes nothing and the dot set by hand stays.
    slider->UpdateView(2);
    EXPECT_EQ(slider->_sliderDot->ActiveIndex(), 1);
    slider->UpdateView(0);
    slider->_sliderDot->Active(2);
    // Entry 0 is the exception: it sets its dot even when it is already selected, which brings the
    // dot back from 2 to 0.
    slider->UpdateView(0);
    EXPECT_EQ(slider->_sliderDot->ActiveIndex(), 0);
}

TEST_F(EventBannerSliderTest, PicturesAreDownloadedOncePerAddress) {
    slider->Initialize(Banners(3));
    ASSERT_TRUE(
        StepUntil([&] { return BannerPictureCache::Instance().Cached(Banners(3)[2].imageUrl) != nullptr; }));
    const int downloads = BannerPictureCache::Instance().Downloads();
    EXPECT_EQ(downloads, 3);
    // Six jumps go twice round the three banners, so cells are filled again with pictures already
    // fetched; the count must stay at 3.
    for (int i = 0; i < 6; ++i) {
        Jump(slider->_rightBtn);
    }
    EXPECT_EQ(BannerPictureCache::Instance().Downloads(), downloads);
    for (auto* view : slider->scroller->ActiveCellViews()) {
        auto* cell = dynamic_cast<EventBannerCell*>(view);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->_image->GetSprite(), nullptr);
        // Ties each cell's picture to its own banner: the width must be 9 plus the banner's id.
        EXPECT_EQ(cell->_image->GetSprite()->Texture()->Width(), 10 + (cell->_banner.id - 1));
        EXPECT_EQ(cell->_image->GetSprite()->Pivot().x, 0.5f);
        EXPECT_EQ(cell->_image->GetSprite()->PixelsPerUnit(), 100.0f);
    }
}

TEST_F(EventBannerSliderTest, ALateDownloadDoesNotOverwriteARecycledCell) {
    auto* cell = Engine::Instantiate(slider->cellTemplate->GetGameObject())->GetComponent<EventBannerCell>();
    auto banners = Banners(2);
    // The first picture is slow; the cell is reused for the second banner meanwhile.
    server.InjectFault(Tools::DevFault::Stall("*/banner/0.png", 0.5));
    cell->SetData(banners[0]);
    Step(3);
    cell->SetData(banners[1]);
    ASSERT_TRUE(StepUntil([&] { return cell->_image->GetSprite() != nullptr; }));
    EXPECT_EQ(cell->_image->GetSprite()->Texture()->Width(), 11);
    // Waits until the slow first picture has really arrived. Without this the check below could
    // pass before the late answer had a chance to replace the second banner's picture.
    ASSERT_TRUE(
        StepUntil([&] { return BannerPictureCache::Instance().Cached(banners[0].imageUrl) != nullptr; }));
    Step(2);
    EXPECT_EQ(cell->_image->GetSprite()->Texture()->Width(), 11);
}

TEST_F(EventBannerSliderTest, RejectedOrFailedPicturesLeaveTheBannerEmpty) {
    auto* cell = Engine::Instantiate(slider->cellTemplate->GetGameObject())->GetComponent<EventBannerCell>();
    API::BannerData outside;
    outside.imageUrl = "http://example.org/banner/0.png";
    cell->SetData(outside);
    // Read without a step in between: the address is turned down before a download is counted.
    EXPECT_EQ(BannerPictureCache::Instance().Downloads(), 0);

    // A PNG's signature alone takes 8 bytes, so any real picture exceeds this limit.
    BannerPictureCache::Instance().maxBytes = 8;
    API::BannerData big = Banners(1)[0];
    bool answered = false;
    // A failed request still answers, with a null sprite, so callers must expect one. The lambda
    // writes to a local variable, which the wait below keeps alive until the answer is in.
    BannerPictureCache::Instance().Request(big.imageUrl, [&](const std::shared_ptr<Engine::Sprite>& sprite) {
        answered = true;
        EXPECT_EQ(sprite, nullptr);
    });
    ASSERT_TRUE(StepUntil([&] { return answered; }));

    API::BannerData missing;
    missing.imageUrl = server.BaseUrl() + "/banner/none.png";
    cell->SetData(missing);
    // No answer reaches the test here, so it gives the failed download 30 frames before looking at
    // the cell.
    Step(30);
    EXPECT_EQ(cell->_image->GetSprite(), nullptr);
}

}  // namespace
