#include "CampaignFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/record/LogHero.h"
#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/story/StoryViewer.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/NamedAssets.h"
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

    const nlohmann::json record = SixASide();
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

namespace {

// What the page draws of a group of figures: each figure's box in the order the backends draw
// them (later over earlier), and every widget of the group shown.
struct FieldParts {
    std::vector<std::pair<std::string, plat::Rect>> figures, widgets;
};
FieldParts PartsOf(const plat::GameObject* root) {
    FieldParts out;
    for (plat::RenderBox* b : plat::CollectRenderBoxes(*root))
        if (auto* s = dynamic_cast<plat::SkeletonPlayer*>(b); s && !plat::IsEffectBox(*s))
            out.figures.emplace_back(s->gameObject()->Path(), plat::FigureBounds(*s, *s->gameObject()));
    for (const plat::Widget* w : root->GetComponentsInChildren<plat::Widget>())
        if (const plat::Rect r = ShownRect(*w); r.width > 0) out.widgets.emplace_back(w->gameObject()->Path(), r);
    return out;
}

// The same page with the shipped figures of the heroes, at the size the host loads them.
class CampaignPageFiguresTest : public CampaignPageLayoutTest {
protected:
    void SetUp() override {
        const char* path = "SpineHeros/hero.skel.json";
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path);
        std::stringstream text;
        text << in.rdbuf();
        figure = plat::SkeletonData::Parse(text.str(), 1, path);
        ASSERT_NE(figure, nullptr);
        plat::NamedAssets<plat::SkeletonData>::Put(path, figure);
        for (StaticHeroVo& h : tables.staticHeroPool->datapool) h.icon = "hero_" + std::to_string(h.templeteId);
        CampaignPageLayoutTest::SetUp();
    }
    ~CampaignPageFiguresTest() override { plat::NamedAssets<plat::SkeletonData>::Clear(); }
    std::shared_ptr<plat::SkeletonData> figure; // the assets table holds it only while it lives
};

} // namespace

// The figures of the page, as the wave arrives and as its fight of six a side starts, stand clear
// of every control and text around the field (the round buttons with every one shown, the chapter
// plate, the weakening and experience badges, the folding column, the stage target, the next
// unlock, the compare button, the income strip, the main screen's folded button strip at the
// left edge); no figure hides the upper half of one drawn before it, so a column reads as
// figures, not a pile; the fight's names and numbers read at 18 units or more (10 px in a
// 405 x 720 window). The stage target's reward icon is drawn over its card.
TEST_F(CampaignPageFiguresTest, TheFiguresStandClearOfThePagesControls) {
    for (const char* b : {"hud/btnsView/container/btnEmail", "hud/btnsView/container/btnYaoJi", "hud/btnsView/btnExpBuff", "hud/groupGuide"})
        page->Find(b)->SetActive(true);
    ASSERT_TRUE(WalkToArrival());
    Frame();
    std::vector<std::pair<std::string, plat::Rect>> controls;
    for (const char* c : {"hud/btnsView/container/btnBattleSpeed", "hud/btnsView/container/btnShiFaLv100",
                          "hud/btnsView/container/btnEmail", "hud/btnsView/container/btnYaoJi", "hud/btnsView/btnKaTuBuff",
                          "hud/btnsView/btnExpBuff", "storyViewer/StoryViewer/groupGuanQiaName",
                          "hud/btnsView/fitClip/btnFit/btnActive15", "hud/btnsView/fitClip/btnFit/groupBtns/btnOpen",
                          "hud/jianTouClip/groupJianTou/slide/targetReward", "hud/groupGuide", "hud/btnArtCompare",
                          "hud/notchfield/incomeBg"}) {
        controls.emplace_back(c, At(c));
        EXPECT_GT(controls.back().second.width, 0) << c << " is shown";
    }
    controls.emplace_back("the main screen's button strip", plat::Rect{-360, -640, 70, 1280});

    // The stage target's icon over its card.
    std::map<const plat::Widget*, size_t> drawnAt;
    plat::VisitDrawOrder(runtime(), [&](plat::UIPanel&, const plat::DrawCall&, plat::Widget& w, const plat::Rect&) {
        drawnAt.emplace(&w, drawnAt.size());
    });
    const plat::Widget* card = page->Find("hud/jianTouClip/groupJianTou/slide/targetReward")->GetComponent<plat::Widget>();
    const auto icon = page->Find("hud/jianTouClip/groupJianTou/slide/targetReward/dropItem")->GetComponentsInChildren<plat::Widget>();
    ASSERT_TRUE(drawnAt.count(card));
    for (const plat::Widget* w : icon) {
        if (!drawnAt.count(w)) continue;
        EXPECT_GT(drawnAt[w], drawnAt[card]) << w->gameObject()->Path();
    }

    const auto expectClear = [&](const FieldParts& parts) {
        for (const auto* list : {&parts.figures, &parts.widgets})
            for (const auto& [path, r] : *list)
                for (const auto& [control, c] : controls) EXPECT_FALSE(Overlap(r, c)) << path << " / " << control;
        for (size_t i = 0; i < parts.figures.size(); ++i) {
            const plat::Rect& f = parts.figures[i].second;
            const plat::Rect upper{f.x, f.y + f.height / 2, f.width, f.height / 2};
            for (size_t j = i + 1; j < parts.figures.size(); ++j)
                EXPECT_FALSE(Overlap(upper, parts.figures[j].second)) << parts.figures[j].first << " over " << parts.figures[i].first;
        }
    };
    GameLevelMap* map = Map();
    ASSERT_NE(map, nullptr);
    {
        SCOPED_TRACE("the wave arrived");
        const FieldParts walk = PartsOf(map->group1.Get());
        EXPECT_EQ(walk.figures.size(), 3u) << "the line-up";
        const FieldParts wave = PartsOf(map->group2.Get());
        EXPECT_GE(wave.figures.size(), 1u) << "the wave";
        expectClear(walk);
        expectClear(wave);
    }

    const nlohmann::json record = SixASide();
    FieldParts camp1, camp2;
    std::vector<std::pair<std::string, float>> names;
    std::vector<float> digitHeights;
    BattlePanel::onStep = [&](const std::string&) {
        plat::GameObject* camps = page->Find("battlePanelTs/BattlePanel/pnCamp");
        if (!camps || !camp1.figures.empty()) return;
        for (BattleHeroCell* cell : camps->GetComponentsInChildren<BattleHeroCell>()) {
            if (plat::UIPanel* plate = cell->hpPanel.Get()) plate->gameObject()->SetActive(true);
            if (plat::UILabel* name = cell->txtName.Get())
                names.emplace_back(name->gameObject()->Path(), float(name->finalFontSize()) * name->gameObject()->LossyScale().y);
        }
        camp1 = PartsOf(camps->Find("pnCamp1"));
        camp2 = PartsOf(camps->Find("pnCamp2"));
        // A hit's number, as tall as the names.
        BattleHeroCell* hit = camps->GetComponentInChildren<BattleHeroCell>();
        ASSERT_NE(hit, nullptr);
        hit->ShowChangeHpEft(EventParam(TimeListData{{LogHero::HPCHANGE_Normal, 1500}}));
        plat::GameObject* number = page->Find("battlePanelTs/BattlePanel/numLayer/HpCutDown");
        ASSERT_NE(number, nullptr);
        for (const plat::Widget* digit : number->GetComponentsInChildren<plat::Widget>())
            digitHeights.push_back(float(digit->height()) * digit->gameObject()->LossyScale().y);
    };
    Push(record);
    Frame();
    BattlePanel::onStep = {};
    SCOPED_TRACE("the fight starts");
    EXPECT_EQ(camp1.figures.size(), 6u);
    EXPECT_EQ(camp2.figures.size(), 6u);
    expectClear(camp1);
    expectClear(camp2);
    ASSERT_EQ(names.size(), 12u);
    for (const auto& [path, height] : names) EXPECT_GE(height, 18) << path;
    ASSERT_FALSE(digitHeights.empty());
    for (float height : digitHeights) EXPECT_GE(height, 18);
}
