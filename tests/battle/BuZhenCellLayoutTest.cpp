#include "BuZhenFixture.h"

#include <string>
#include <vector>

#include "platform/widgets/UILabel.h"

// A line-up editor card with everything it can show at once (a level, stars, rank, the lock and
// the new mark): no two of its texts share a place, so "+0" never covers "新".
TEST_F(BuZhenTest, CardTextsKeepTheirOwnPlaces) {
    plat::GameObject* bar = cache.Instantiate(runtime(), "UI/BuZhenPanel/BuZhenHeroBar", nullptr);
    ASSERT_NE(bar, nullptr);
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"txtName", "墨川"}, {"txtLevel", "Lv.20"}, {"txtStar", "x5"}, {"txtJie", "+10"}, {"imgSuo", "锁"}, {"groupNew", "新"}};
    for (int cell = 1; cell <= 4; ++cell) {
        std::vector<std::pair<std::string, plat::Rect>> rects;
        for (const auto& [name, text] : texts) {
            plat::GameObject* go = bar->Find("cell" + std::to_string(cell) + "/groupView/" + name);
            ASSERT_NE(go, nullptr) << name;
            go->SetActive(true);
            auto* label = go->GetComponent<plat::UILabel>();
            label->SetText(text);
            rects.push_back({name, label->WorldRect()});
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const plat::Rect &a = rects[i].second, &b = rects[j].second;
                EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                    << "cell" << cell << ": " << rects[i].first << " and " << rects[j].first;
            }
    }
    runtime().Destroy(bar);
}

// A slot card's rank sits clear of its red dot and quality mark, on both line-up screens.
TEST_F(BuZhenTest, SlotCardRankClearOfItsMarks) {
    for (const char* screen : {"UI/BuZhenPanel/BuZhenPanel", "UI/BuZhenPanel/BuZhenPanel2"}) {
        plat::GameObject* panel = cache.Instantiate(runtime(), screen, nullptr);
        ASSERT_NE(panel, nullptr) << screen;
        for (int slot = 0; slot < 6; ++slot) {
            const std::string card = "slot" + std::to_string(slot) + "/info/container/";
            plat::GameObject* jie = panel->Find("Stage/" + card + "txtJie");
            ASSERT_NE(jie, nullptr) << screen << " " << card;
            const plat::Rect a = jie->GetComponent<plat::UILabel>()->WorldRect();
            for (const char* other : {"redPoint", "imgColor", "txtStarNum"}) {
                const plat::Rect b = panel->Find("Stage/" + card + other)->GetComponent<plat::Widget>()->WorldRect();
                EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                    << screen << " " << card << other;
            }
        }
        runtime().Destroy(panel);
    }
}
