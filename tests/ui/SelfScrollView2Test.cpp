/*
 * Checks that SelfScrollView2 stacks rows of different heights under its anchor from the top down
 * and gives each row its own data. Inert templates from Row are queued with AddChild, Init turns
 * the queued records into rows, and DataRow keeps the value it received so the test can read it
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "ui/lists/SelfScrollView2.h"
#include "ui/lists/SelfScrollerBar.h"

using plat::GameObject;
using plat::Vec3;

namespace {

class DataRow : public SelfScrollerBar {
public:
    PLAT_COMPONENT(DataRow)
    void Create(const EventParam& obj) override { shown = std::any_cast<int>(obj); }
    // Stays -1 if Create never ran; the records used here are positive.
    int shown = -1;
};

std::unique_ptr<GameObject> Row(int h) {
    auto t = GameObject::NewInert("Row" + std::to_string(h));
    t->AddComponent<plat::UISprite>()->SetDimensions(300, h);
    t->AddComponent<DataRow>();
    return t;
}

class SelfScrollView2Test : public ::testing::Test, public testsupport::TestGame {};

TEST_F(SelfScrollView2Test, LaysEveryRowOutFromTheTopLeftAndHandsItItsData) {
    testsupport::LogCapture log;
    GameObject* go = runtime().Create("List");
    go->AddComponent<plat::UIPanel>()->SetBaseClipRegion({0, 0, 400, 600});
    GameObject* anchor = runtime().Create("Anchor", go);
    auto* list = go->AddComponent<SelfScrollView2>();
    // The region is 400 by 600 around the origin, so its top left corner is (-400/2, 600/2).
    EXPECT_EQ(anchor->localPosition(), Vec3(-200, 300, 0));
    auto a = Row(40), b = Row(100);
    list->AddChild(a.get(), 7);
    list->AddChild(b.get(), 8);
    auto bare = GameObject::NewInert("Bare");
    list->AddChild(bare.get(), 9);
    EXPECT_TRUE(log.Contains("no root widget"));
    list->Init();
    list->AddChild(a.get(), 10);
    list->Init(); // only the new record gets a row
    ASSERT_EQ(anchor->childCount(), 3u);
    // Each centre lies below the anchor by the heights above it plus half its own: 40/2 = 20, 40 +
    // 100/2 = 90, 140 + 40/2 = 160. The refused row takes up no space.
    const float ys[] = {-20, -90, -160};
    const int shown[] = {7, 8, 10};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(anchor->GetChild(i)->localPosition().y, ys[i]);
        EXPECT_EQ(anchor->GetChild(i)->GetComponent<DataRow>()->shown, shown[i]);
    }
}

} // namespace
