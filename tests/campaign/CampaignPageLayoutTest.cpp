#include "CampaignFixture.h"

#include <map>
#include <string>
#include <vector>

#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/story/StoryViewer.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/RenderBox.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/ShownRect.h"

namespace {

using testsupport::ShownRect;

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.xMax() && b.x < a.xMax() &&
           a.y < b.yMax() && b.y < a.yMax();
}

// The campaign page with the chapter strip where the main screen puts it (at the page's
// chapter anchor, in its story node), every button of the folding column shown.
class CampaignPageLayoutTest : public CampaignFixture {
protected:
    CampaignPageLayoutTest() { plat::ComponentRegistry::Global().Register<StoryViewer>(); }
    void SetUp() override {
        PushFuben(10);
        screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        page = screen->gameObject();
        plat::GameObject* node = page->Find("storyViewer");
        ASSERT_NE(node, nullptr);
        if (!node->Find("StoryViewer")) {
            plat::GameObject* strip = cache.Instantiate(runtime(), StoryViewer::kTemplate, node);
            ASSERT_NE(strip, nullptr);
            strip->SetLocalPosition(page->Find("hud/chapterAnchor")->localPosition());
        }
        auto* fit = page->Find("hud/btnsView/fitClip/btnFit")->GetComponent<GameLevelBtnFit>();
        for (const char* b : {"btnActive15", "btnShouChong", "btnXinShouJingYan", "btnMengXinGongLve", "btnLunTan"})
            page->Find(std::string("hud/btnsView/fitClip/btnFit/") + b)->SetActive(true);
        fit->Fit();
        Frame();
        strip = page->Find("storyViewer/StoryViewer")->GetComponent<StoryViewer>();
    }
    plat::Rect At(const std::string& path) {
        plat::GameObject* go = page->Find(path);
        EXPECT_NE(go, nullptr) << path;
        const plat::Widget* w = go ? go->GetComponent<plat::Widget>() : nullptr;
        return w && go->activeInHierarchy() ? ShownRect(*w) : plat::Rect{};
    }
    plat::Rect Full(const std::string& path) { return page->Find(path)->GetComponent<plat::Widget>()->WorldRect(); }
    int DepthOf(const std::string& path) { return page->Find(path)->GetComponent<plat::UIPanel>()->depth(); }

    GameLevelPanel* screen = nullptr;
    plat::GameObject* page = nullptr;
    StoryViewer* strip = nullptr;
};

} // namespace

// The top of the page: the chapter title clear of the income strip, the left column's round
// buttons and the weakening badge; the folding column's buttons either whole or not drawn at
// all (the folded ones wait beyond the column's clip, none cut at the screen's edge).
TEST_F(CampaignPageLayoutTest, TheTopRowAndTheFoldingColumnDoNotOverlap) {
    const plat::Rect title = At("storyViewer/StoryViewer/groupGuanQiaName");
    ASSERT_GT(title.width, 0);
    for (const char* other : {"hud/notchfield/incomeBg", "hud/btnsView/container/btnBattleSpeed",
                              "hud/btnsView/container/btnShiFaLv100", "hud/btnsView/btnKaTuBuff"})
        EXPECT_FALSE(Overlap(title, At(other))) << other;
    int whole = 0;
    for (const char* b : {"btnActive15", "btnShouChong", "btnXinShouJingYan", "btnMengXinGongLve", "btnLunTan"}) {
        const std::string path = std::string("hud/btnsView/fitClip/btnFit/") + b;
        const plat::Rect shown = At(path), full = Full(path);
        EXPECT_TRUE(shown.width == 0 || (shown.width == full.width && shown.height == full.height)) << b;
        EXPECT_LE(shown.xMax(), 360) << b;
        whole += shown.width > 0;
    }
    EXPECT_EQ(whole, 1); // folded: the first one only
}

// The chapter description starts closed (none of it drawn); opened, it shows whole, clear of
// the folding column and the round buttons, above the map's and the replay's figures.
TEST_F(CampaignPageLayoutTest, TheChapterDescriptionStartsClosedAndOpensAboveTheFigures) {
    EXPECT_FALSE(strip->open);
    EXPECT_EQ(At("storyViewer/StoryViewer/desc").width, 0);
    strip->BtnClick(strip->groupGuanQiaName.Get());
    for (int i = 0; i < 30; ++i) Frame();
    const plat::Rect desc = At("storyViewer/StoryViewer/desc"), full = Full("storyViewer/StoryViewer/desc");
    EXPECT_EQ(desc.height, full.height);
    EXPECT_EQ(desc.width, full.width);
    for (const char* other : {"hud/btnsView/fitClip/btnFit/groupBtns/btnOpen", "hud/btnsView/fitClip/btnFit/btnShouChong",
                              "hud/btnsView/container/btnBattleSpeed", "hud/btnsView/container/btnShiFaLv100"})
        EXPECT_FALSE(Overlap(desc, At(other))) << other;
    const int strip = DepthOf("storyViewer/StoryViewer");
    EXPECT_GT(strip, DepthOf("map"));
    EXPECT_GT(strip, DepthOf("hud"));
    // A campaign fight replayed in the page: its figures, plates and numbers stay under the box.
    std::map<std::string, int> depths;
    BattlePanel::onStep = [&](const std::string&) {
        for (const plat::UIPanel* p : page->Find("battlePanelTs")->GetComponentsInChildren<plat::UIPanel>(true))
            depths[p->gameObject()->Path()] = p->depth();
    };
    Push(Record(1, 1));
    Frame();
    BattlePanel::onStep = {};
    EXPECT_GT(depths.size(), 2u);
    for (const auto& [path, depth] : depths) EXPECT_GT(strip, depth) << path;
}

// The figures of the page stand on its field, under the income strip and above the next unlock's
// bar (the main screen's chat strip starts below that bar): the line-up and the wave on the map,
// and a replayed fight of six a side with every figure's plate and name, as the backends draw
// the figures.
TEST_F(CampaignFixture, TheFiguresStandBetweenTheIncomeStripAndTheUnlockBar) {
    for (StaticHeroVo& h : tables.staticHeroPool->datapool) h.icon = "hero_" + std::to_string(h.templeteId); // shipped figures
    PushFuben(10);
    GameLevelPanel* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    plat::GameObject* page = screen->gameObject();
    const float below = page->Find("hud/notchfield/incomeBg")->GetComponent<plat::Widget>()->WorldRect().y;
    const float above = page->Find("hud/groupGuide")->GetComponent<plat::Widget>()->WorldRect().yMax();
    // What a group of figures draws: each figure's box, and every widget of it shown.
    auto drawn = [](const plat::GameObject* root) {
        std::vector<std::pair<std::string, plat::Rect>> out;
        for (plat::SkeletonPlayer* s : root->GetComponentsInChildren<plat::SkeletonPlayer>())
            if (!plat::IsEffectBox(*s)) out.emplace_back(s->gameObject()->Path(), plat::FigureBounds(*s, *s->gameObject()));
        for (const plat::Widget* w : root->GetComponentsInChildren<plat::Widget>())
            if (const plat::Rect r = ShownRect(*w); r.width > 0) out.emplace_back(w->gameObject()->Path(), r);
        return out;
    };
    auto expectOnTheField = [&](const std::vector<std::pair<std::string, plat::Rect>>& shown) {
        for (const auto& [path, r] : shown) {
            EXPECT_GE(r.y, above) << path;
            EXPECT_LE(r.yMax(), below) << path;
        }
    };
    GameLevelMap* map = Map();
    ASSERT_NE(map, nullptr);
    map->group2->SetLocalPosition({300, 0, 0}); // the wave near, still on its way
    Frame();
    for (const plat::GameObject* group : {map->group1.Get(), map->group2.Get()}) {
        const auto shown = drawn(group);
        EXPECT_GE(shown.size(), 2u) << group->name();
        expectOnTheField(shown);
    }

    nlohmann::json record = Record(1, 1);
    nlohmann::json six = nlohmann::json::array();
    for (int slot = 0; slot < 6; ++slot)
        six.push_back({{"a", slot}, {"b", 10001 + slot % 3}, {"c", 100}, {"boss", false}, {"d", 0}, {"e", 0}, {"f", 100}, {"s", 100}, {"p", 0}});
    record["battleLog"]["attackers"] = six;
    record["battleLog"]["defencers"] = six;
    // The fight as it starts, the plates shown (they show a frame after the figures, and this
    // record of no rounds ends at once).
    std::vector<std::pair<std::string, plat::Rect>> fight;
    BattlePanel::onStep = [&](const std::string&) {
        plat::GameObject* camps = page->Find("battlePanelTs/BattlePanel/pnCamp");
        if (!camps || !fight.empty()) return;
        for (BattleHeroCell* cell : camps->GetComponentsInChildren<BattleHeroCell>())
            if (plat::UIPanel* plate = cell->hpPanel.Get()) plate->gameObject()->SetActive(true);
        fight = drawn(camps);
    };
    Push(record);
    Frame();
    BattlePanel::onStep = {};
    size_t figures = 0;
    for (const auto& [path, r] : fight) figures += path.find("Spine") != std::string::npos;
    EXPECT_EQ(figures, 12u);
    expectOnTheField(fight);
}
