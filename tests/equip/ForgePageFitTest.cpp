#include "ForgeFixture.h"

#include <string>
#include <vector>

#include "equip/forge/EquipRongLianPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "support/ShownRect.h"

using testsupport::ShownRect;

// The forge page is a page of the bottom bar under the top resource bar: everything it shows,
// the waiting-piece tip and the smelt button included, lies between the two on the portrait
// screen (the resource bar covers the top 160 of the 1280, the bottom bar the lowest 140); so
// does the row of colour boxes, whose last two show only after five and nine rebirths.
TEST_F(ForgeTest, ThePageFitsBetweenTheResourceBarAndTheTabBar) {
    constexpr float kResourceBarBottom = 480, kTabBarTop = -500;
    Row(201, 1, 6);
    Waiting({Piece(1, 201)});
    Bag({Piece(2, 201), Piece(3, 201)});
    for (const int rebirths : {0, 12}) {
        SCOPED_TRACE(rebirths);
        zhuanshen = rebirths;
        auto* page = Open<EquipRongLianPanel>(PANEL_ID::EquipRongLianPanel);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->gameObject()->Find("imgTip")->activeInHierarchy());
        EXPECT_EQ(page->gameObject()->Find("ShowRongLianGroup/box7")->activeInHierarchy(), rebirths >= 9);

        std::vector<std::string> outside;
        for (plat::Widget* w : page->gameObject()->GetComponentsInChildren<plat::Widget>()) {
            const std::string path = w->gameObject()->Path();
            if (path.find("/RoleResPanel") != std::string::npos || w->gameObject() == page->gameObject()->Find("Bg")) continue;
            const plat::Rect r = ShownRect(*w);
            if (r.width <= 0 || r.height <= 0) continue;
            if (r.yMax() > kResourceBarBottom + 0.5f || r.y < kTabBarTop - 0.5f || r.x < -360.5f || r.xMax() > 360.5f)
                outside.push_back(path);
        }
        EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
        ui->Destroy(PANEL_ID::EquipRongLianPanel);
        AdvanceTime(1);
    }
}
