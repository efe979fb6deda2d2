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

// The skill screen's upgrade tips point at the first row's upgrade-to-limit button and cover no
// button or text of the rows, the second skill's row shown below it.
TEST_F(HeroTabTest, SkillUpgradeTipsCoverNoButtonOfTheRows) {
    for (const char* path : {"UI/SkillPanel/HeroSkillPanel", "UI/SkillPanel/HeroSkillPanelEx"}) {
        SCOPED_TRACE(path);
        plat::GameObject* screen = Instantiate(path);
        ASSERT_NE(screen, nullptr);
        const auto rect = [screen](const std::string& p) {
            plat::GameObject* go = screen->Find(p);
            return go ? go->GetComponent<plat::Widget>()->WorldRect() : plat::Rect{};
        };
        std::vector<std::string> kept;
        for (const std::string row : {"W/zhudongSkill/", "W/juexingSkill/"})
            for (const char* part : {"btnUp", "btnYiJian", "btnLock", "txtName", "txtLevel", "txtJueXing", "txtDesc"})
                kept.push_back(row + part);
        const plat::Rect target = rect("W/zhudongSkill/btnYiJian");
        for (int id : {96, 101, 103, 105, 107}) {
            const std::string tip = "W/guideTip" + std::to_string(id);
            // The arrow is the tip's own picture or a child of its own.
            const plat::Rect arrow = rect(screen->Find(tip + "/arrow") ? tip + "/arrow" : tip), words = rect(tip + "/txtDesc");
            ASSERT_GT(arrow.width, 0) << tip;
            EXPECT_TRUE(arrow.center().y > target.y && arrow.center().y < target.yMax()) << tip;
            EXPECT_LE(target.x - arrow.xMax(), 10) << tip << " points at the button from its left";
            for (const std::string& k : kept) {
                EXPECT_FALSE(arrow.Overlaps(rect(k))) << tip << "'s arrow over " << k;
                EXPECT_FALSE(words.Overlaps(rect(k))) << tip << "'s words over " << k;
            }
        }
    }
}
