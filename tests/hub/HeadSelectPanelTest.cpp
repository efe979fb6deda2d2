/*
 * Checks the screen for choosing a head icon: which heads are offered, how they are split into
 * rows, which are shown as owned and what a click sends. Candidates come from the hero and skin
 * tables, while ownership comes from the hero and skin models, so a head can be listed without
 * being selectable. The last test replaces one of the screen's two Show methods by script and uses
 * the number of rows to tell which one still ran.
 */
#include "SettingsFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/role/HeadIconBar.h"
#include "hub/role/HeadIconCell.h"
#include "hub/role/HeadSelectPanel.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

namespace {

class HeadSelectTest : public SettingsTest {
protected:
    HeadSelectTest() {
        // The main character, one never shown, eight collectable heroes, one that is not, and a
        // skin's hero row (counted twice: once as a hero, once for the skin).
        AddHero(80000001, 0);
        AddHero(80000002, 1);
        for (int i = 1; i <= 8; ++i) AddHero(10000 + i, 1);
        AddHero(20000, 0);
        AddHero(30001, 1);
        // Ties skin 2 of hero 10001 to the hero row 30001; owning this skin therefore means owning
        // number 2 under 10001.
        tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
        StaticPiFuVo skin;
        skin.heroId = 10001;
        skin.pifuId = 2;
        skin.templateId = 30001;
        skin.icon = "skin_icon";
        tables.staticPiFuPool->datapool.push_back(skin);
    }
    // A head is listed when tjg is 1, with two exceptions in these tables: 80000001 is listed with
    // 0, and 80000002 is left out with 1.
    void AddHero(int32_t id, int32_t tjg) {
        StaticHeroVo h;
        h.templeteId = id;
        h.tjg = tjg;
        h.icon = "icon" + std::to_string(id);
        tables.staticHeroPool->datapool.push_back(h);
    }
    void Own(int32_t id) {
        auto h = std::make_shared<HeroVo>();
        h->templateId = id;
        pool().heroModel->cells.push_back(h);
    }
    // Skips inactive cells, because a row that is not full keeps its unused cells hidden. An id
    // listed twice, like 30001, gives the first one found.
    HeadIconCell* CellOf(HeadSelectPanel* p, int32_t id) {
        for (const auto& b : p->myscroller->bars)
            for (const auto& c : static_cast<HeadIconBar*>(b.Get())->cells)
                if (c && c->heroVo && c->heroVo->templeteId == id && c->gameObject()->activeSelf()) return c.Get();
        return nullptr;
    }
};

} // namespace

TEST_F(HeadSelectTest, ElevenHeadsMakeRowsOfFiveFiveAndOne) {
    const auto all = HeadSelectPanel::Candidates(tables.staticHeroPool.get(), tables.staticPiFuPool.get());
    // One main character, eight heroes, and 30001 twice make 11.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front()->templeteId, 80000001);
    EXPECT_EQ(all.back()->templeteId, 30001);
    std::vector<size_t> sizes;
    for (const auto& row : HeadSelectPanel::Rows(all)) sizes.push_back(row.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{5, 5, 1}));
    EXPECT_TRUE(HeadSelectPanel::Rows({}).empty());

    auto* p = Open<HeadSelectPanel>(PANEL_ID::HeadSelectPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->myscroller->datas.size(), 3u);
    // The third row holds a single head, so its second cell must be hidden and not show something
    // left over.
    auto* last = static_cast<HeadIconBar*>(p->myscroller->bars[2].Get());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->cells[0]->gameObject()->activeSelf());
    EXPECT_FALSE(last->cells[1]->gameObject()->activeSelf());
}

TEST_F(HeadSelectTest, ASkinHeadIsBlackUntilTheSkinIsOwnedAndOnlyOwnedHeadsAreSent) {
    Own(10001);
    // Owning the hero row of a skin is not enough: its head stays black and a click on it sends
    // nothing.
    Own(30001);
    auto* p = Open<HeadSelectPanel>(PANEL_ID::HeadSelectPanel);
    ASSERT_TRUE(p);
    HeadIconCell* skin = CellOf(p, 30001);
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->haveHero); // the hero row is owned, the skin is not
    EXPECT_EQ(skin->imgIcon->color().r, 0.f);
    Click(skin->gameObject());
    EXPECT_TRUE(Sent(245).empty());

    if (!pool().pifuModel) pool().pifuModel = MakeOwnedService<PiFuModel>();
    // Gives hero 10001 skin 2, the pair named in the skin table.
    pool().pifuModel->Update(nlohmann::json::parse(R"({"pifus":[{"a":10001,"b":[2]}]})"));
    // The model was updated directly and not by a message, so the cell is redrawn by hand.
    skin->Show();
    EXPECT_EQ(skin->imgIcon->color().r, 1.f);

    HeadIconCell* hero = CellOf(p, 10001);
    ASSERT_TRUE(hero);
    Click(hero->gameObject());
    ASSERT_EQ(Sent(245).size(), 1u);
    EXPECT_EQ(Sent(245)[0]["templateId"], 10001);
    EXPECT_TRUE(std::count(ui->closed.begin(), ui->closed.end(), 195));
}

// The screen's redraw, Show(EventParam), and the manager's activation, Show(), are two methods
// under one name: a script patch of either leaves the other running.
TEST_F(HeadSelectTest, AScriptPatchOfTheRedrawOrOfTheActivationReplacesOnlyThatOne) {
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // With the activation replaced, the redraw still lists its three rows; with the redraw
    // replaced, the screen opens but lists none.
    const struct {
        const char* key;
        size_t rows; // what the redraw listed
    } cases[] = {
        {"HeadSelectPanel.Show", 3},
        {"HeadSelectPanel.Show(EventParam)", 0},
    };
    for (const auto& c : cases) {
        // Sets the counter back to 0 for each case, so a result of 1 means the patched method was
        // called exactly once.
        ASSERT_TRUE(env.Run("calls = 0; PatchHook('" + std::string(c.key) + "', function(self) calls = calls + 1 end)",
                            "patch"));
        auto* p = Open<HeadSelectPanel>(PANEL_ID::HeadSelectPanel);
        // The hooks are shared by the whole process, so the patch is taken off before any check
        // that could end the test early.
        hooks.Clear(c.key);
        ASSERT_TRUE(p) << c.key;
        EXPECT_EQ(env.GetField(env.Globals(), "calls"), plat::ScriptValue(1.0)) << c.key;
        EXPECT_EQ(p->myscroller->datas.size(), c.rows) << c.key;
        EXPECT_TRUE(p->gameObject()->activeInHierarchy()) << c.key;
        // The next case needs a newly opened screen, as its patch has to be in place when the
        // screen is activated.
        ui->Destroy(PANEL_ID::HeadSelectPanel);
        Step();
    }
}
