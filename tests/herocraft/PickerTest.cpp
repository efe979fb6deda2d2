#include "GrowthFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/picker/NormalSelectHeroBar.h"
#include "herocraft/picker/NormalSelectHeroList.h"
#include "herocraft/picker/NormalSelectHeroPanel.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class PickerTest : public GrowthTest {
protected:
    PickerTest() {
        HeroVo& main = AddHero(1, 80000001, 1, 10);
        main.isMainRole = true;
        lineUps.lineUps[0] = {1};
    }
    UIDataModel& data() { return *game().dataPool->uiData; }
    NormalSelectHeroPanel* OpenPicker(int context) {
        data().nowSelectNormalHeroPanel = context;
        auto* p = Open<NormalSelectHeroPanel>(PANEL_ID::NormalSelectHeroPanel);
        Frame();
        return p;
    }
    std::vector<int32_t> Listed(int context, int tab = 1) {
        std::vector<std::shared_ptr<HeroVo>> keep;
        std::vector<int32_t> out;
        for (HeroVo* h : NormalSelectHeroList::GetList(context, tab, keep)) out.push_back(h->index ? h->index : h->templateId);
        return out;
    }
};

} // namespace

TEST_F(PickerTest, RowsOfFiveAtLeastEightAndATapRaisesThePick) {
    NormalSelectHeroPanel* p = OpenPicker(1100);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->myScroller->datas.size(), 8u); // nobody qualifies: eight empty rows
    auto* bar = dynamic_cast<NormalSelectHeroBar*>(p->myScroller->bars.front().Get());
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->cell1->colorBg->gameObject()->activeSelf());

    for (int i = 0; i < 41; ++i) AddHero(10 + i, 20000 + i, 1);
    for (auto& r : tables.staticHeroPool->datapool) r.gender = r.templeteId < 30000 ? 1 : 0;
    p->ShowView();
    ASSERT_EQ(p->myScroller->datas.size(), 9u);
    const auto& last = std::any_cast<const HeroRow&>(p->myScroller->datas[8]->data);
    EXPECT_TRUE(last[0] && !last[1]);

    HeroVo* picked = nullptr;
    int calls = 0;
    auto cb = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& e) {
        ++calls;
        if (auto* h = std::any_cast<HeroVo*>(&e)) picked = *h;
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::NormalSelectHero, cb);
    bar = dynamic_cast<NormalSelectHeroBar*>(p->myScroller->bars.front().Get());
    bar->cell1->BtnClick(nullptr);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(picked, bar->cell1->heroVo);
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::NormalSelectHeroPanel)); // the picker stays open
    EventCenter::instance->RemoveListener(GameEventTypeDefine::NormalSelectHero, cb);
}

TEST_F(PickerTest, EachContextListsWhatItAllows) {
    AddTemplate(20001, 6).gender = 1;
    AddTemplate(20002, 3).gender = 1;
    AddTemplate(20003, 6).gender = 2;
    AddHero(10, 20001, 1);
    AddHero(11, 20002, 2);
    AddHero(12, 20003, 1);
    AddHero(13, 20001, 3).suo = true;
    AddHero(14, 81000043, 1);
    // Hall slot: the slot's template, idle and not locked.
    data().nowSelectNormalParam.param3 = 20001;
    EXPECT_EQ(Listed(160), (std::vector<int32_t>{10}));
    // Exploration: not the main role, the experience hero, or one picked for another squad.
    data().tanSuoSelectHero[1] = {heroes().GetHero(11).get()};
    HeroCraftHooks::hooks.onTanSuo = [](int32_t i) { return i == 12; };
    EXPECT_EQ(Listed(234), (std::vector<int32_t>{13, 10})); // colour, then star, high to low
    // Paradise: colour above 5, gender 1, no template already there.
    EXPECT_EQ(Listed(416), (std::vector<int32_t>{10}));
    HeroCraftHooks::hooks.inLeYuan = [](int32_t t) { return t == 20001; };
    EXPECT_TRUE(Listed(416).empty());
    // Home house: colour above 2 and gender 1.
    EXPECT_EQ(Listed(1100), (std::vector<int32_t>{13, 10, 11}));
    // Synthesis: one per template of colour 6, then the templates once owned; template order.
    AddTemplate(20000, 6);
    if (!game().dataPool->heroHeChengModel) game().dataPool->heroHeChengModel = MakeOwnedService<HeroHeChengModel>();
    game().dataPool->heroHeChengModel->lishiHeros = {20001, 20000, 99999};
    game().dataPool->heroHeChengModel->heroIds = {20003};
    EXPECT_EQ(Listed(1048), (std::vector<int32_t>{20000, 10}));
    // A context nobody names lists nothing.
    EXPECT_TRUE(Listed(777).empty());
}

// The squad appoints templates: one bare record per owned template, so an owned hero's star never
// reorders the list, and the experience hero sorts by its colour like any other.
TEST_F(PickerTest, SquadListsBareTemplatesAppointedFirst) {
    AddTemplate(20001, 6);
    AddTemplate(20002, 6);
    AddTemplate(20003, 5);
    AddTemplate(81000043, 6);
    AddHero(10, 20001, 5, 40);
    AddHero(11, 20001, 1);
    AddHero(12, 20002, 1);
    AddHero(13, 20003, 9);
    AddHero(14, 81000043, 1);
    struct Case {
        std::vector<int32_t> appointed, order;
    };
    for (const Case& c : std::vector<Case>{{{}, {81000043, 20002, 20001, 20003}}, {{20003}, {20003, 81000043, 20002, 20001}}}) {
        HeroCraftHooks::hooks.zuDuiTemplates = [ids = c.appointed] { return ids; };
        EXPECT_EQ(Listed(1082), c.order) << c.appointed.size();
    }
    const HeroVo bare;
    std::vector<std::shared_ptr<HeroVo>> keep;
    for (HeroVo* h : NormalSelectHeroList::GetList(1082, 1, keep))
        EXPECT_TRUE(h->index == bare.index && h->star == bare.star && h->level == bare.level && h->pinjie == bare.pinjie)
            << h->templateId;
}
