#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Component.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "app/Slot.h"
#include "content/ContentIndex.h"
#include "pages/Features.h"
#include "pages/home/PresentController.h"
#include "pages/home/PresentTemplate.h"
#include "ui/WidgetTemplates.h"

namespace {

using Engine::GameObject;

class FeaturesTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Templates::Reset();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        Slots::ResetAll();
        Engine::Templates::Reset();
        HeadlessApp::TearDown();
    }
    Engine::Canvas* canvas = nullptr;
};

// Every reference a component declares is wired by its template, unless it is marked as one the
// page sets while it runs: a builder that forgets one fails here with the template's name.
TEST_F(FeaturesTest, EveryRegisteredTemplateSetsTheReferencesItsComponentsDeclare) {
    const auto names = Engine::Templates::Names();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        auto* root = Engine::Instantiate(name, canvas->GetTransform());
        ASSERT_NE(root, nullptr) << name;
        for (auto* component : root->GetComponentsInChildren<Engine::Component>(true)) {
            std::vector<Engine::Component::DeclaredRefs> declared;
            component->DeclaredReferences(declared);
            for (const auto& group : declared)
                for (const auto& ref : group.refs)
                    EXPECT_TRUE(ref.set || ref.runTime)
                        << name << ": " << group.owner << " on '" << component->GetGameObject()->Name()
                        << "' leaves reference #" << ref.index << " unset";
        }
        Engine::Object::DestroyImmediate(root);
    }
}

// A copy of a page part that holds a list points at its own list, not at the original's.
TEST_F(FeaturesTest, ACopyOfAPartWithAListPointsAtItsOwnParts) {
    auto* original = Engine::Instantiate(Page::PresentBox::PRESENT_TEMPLATE, canvas->GetTransform());
    ASSERT_NE(original, nullptr);
    auto* box = original->GetComponentInChildren<Page::PresentBox::PresentController>(true);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->scroller);

    auto* copy = Engine::Instantiate(original, canvas->GetTransform());
    auto* copiedBox = copy->GetComponentInChildren<Page::PresentBox::PresentController>(true);
    ASSERT_NE(copiedBox, nullptr);
    auto* copiedList = copy->GetComponentInChildren<Platform::Scroller::Scroller>(true);
    ASSERT_NE(copiedList, nullptr);
    EXPECT_EQ(copiedBox->scroller.Get(), copiedList);
    EXPECT_NE(copiedBox->scroller.Get(), box->scroller.Get());
    EXPECT_EQ(
        copiedBox->rowTemplate->GetGameObject()->GetComponentInParent<Page::PresentBox::PresentController>(),
        copiedBox);
}

// Every page bundle of the dev content names a template some feature registers; a forgotten
// registration would give a blank page.
TEST_F(FeaturesTest, EveryPageBundleNamesARegisteredTemplate) {
    const auto read = Tools::ReadContentIndex(CONTENT_SOURCE);
    ASSERT_EQ(read.error, "");
    const auto& content = read.index;
    int pages = 0;
    for (const auto& bundle : content.at("bundles")) {
        const auto name = bundle.at("name").get<std::string>();
        for (const auto& asset : bundle.value("assets", nlohmann::ordered_json::array())) {
            if (asset.value("kind", "") != "Template") continue;
            const auto builder = asset.at("template").get<std::string>();
            // Page bundles, and a feature's bodies in other bundles (named page/ too).
            if (name.rfind("page/", 0) != 0 && builder.rfind("page/", 0) != 0) continue;
            ++pages;
            EXPECT_TRUE(Engine::Templates::Contains(builder))
                << "bundle " << name << " names the unregistered template " << builder;
        }
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
