#include "HeroTabFixture.h"

#include <string>
#include <vector>

#include "platform/widgets/Widget.h"

// The hero screen's guide tips, all shown at once: no tip's words or arrow cover another tip or
// a text or control of the screen around it (the paging arrows' signs, the main role's worn
// title and lock, the equipment tab's slots).
TEST_F(HeroTabTest, GuideTipsCoverNoText) {
    plat::GameObject* screen = Instantiate("UI/HeroPanel/New/HeroPanel");
    ASSERT_NE(screen, nullptr);
    plat::GameObject* equipTab = Instantiate("UI/HeroPanel/New/HeroPanelEquipComponent");
    ASSERT_NE(equipTab, nullptr);
    equipTab->SetParent(screen->Find("bottom/tsTab"), false);
    const std::vector<std::string> tips = {"middle/arrows/btnLeft/guideTip109", "middle/arrows/btnRight/guideTip93",
                                           "bottom/tabs/tabEquip/guideTips/guideTip113",
                                           "bottom/tabs/tabEquip/guideTips/guideTip114",
                                           "bottom/tabs/tabEquip/guideTips/guideTip124"};
    std::vector<std::pair<std::string, plat::Rect>> parts;
    for (const std::string& tip : tips) {
        plat::GameObject* go = screen->Find(tip);
        ASSERT_NE(go, nullptr) << tip;
        go->SetActive(true);
        parts.push_back({tip, go->GetComponent<plat::Widget>()->WorldRect()});
        if (plat::GameObject* desc = go->Find("txtDesc")) parts.push_back({tip + "/txtDesc", desc->GetComponent<plat::Widget>()->WorldRect()});
    }
    const std::vector<std::string> texts = {"middle/arrows/btnLeft/txt", "middle/arrows/btnRight/txt", "top/imgChengHao",
                                            "top/titleContainer/imgLock"};
    auto overlap = [](const plat::Rect& a, const plat::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
        for (const std::string& t : texts)
            EXPECT_FALSE(overlap(parts[i].second, screen->Find(t)->GetComponent<plat::Widget>()->WorldRect()))
                << parts[i].first << " and " << t;
        // The paging arrows' tips show over the equipment tab too (the tab's own tips only until it opens).
        if (parts[i].first.rfind("middle/arrows/", 0) != 0) continue;
        for (int slot = 1; slot <= 8; ++slot) {
            const std::string t = "bottom/tsTab/HeroPanelEquipComponent/topPanel/Body/slot" + std::to_string(slot);
            EXPECT_FALSE(overlap(parts[i].second, screen->Find(t)->GetComponent<plat::Widget>()->WorldRect()))
                << parts[i].first << " and " << t;
        }
    }
}
