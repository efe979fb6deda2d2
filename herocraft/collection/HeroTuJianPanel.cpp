/*
 * Runs the collection panel: a tab or camp choice is stored in nowType or nowZhongZu, and ShowView
 * then toggles the widgets and rebuilds the list of the current tab. The rows come from the static
 * tables, while the bonus texts and red points come from the player's halls and are refreshed by
 * server replies. SelectNormalHero takes the hero chosen in the selection panel and sends the
 * request to place it in a hall. Listeners are added in Start and removed in OnDestroyed, and the
 * two sets must match.
 */
#include "herocraft/collection/HeroTuJianPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianGuanPacket.h"
#include "hero/growth/HeroTuJianVo.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "herocraft/collection/CollectionData.h"
#include "herocraft/collection/HeroTuJianCell.h"
#include "herocraft/collection/HeroTuJianIconBar.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "ui/panels/UIManager.h"

namespace {

// Index of the advanced halls tab; it must agree with the value 4 that ShowView and
// UpdateInfoGaoJi test nowType against.
constexpr int kGaoJiTab = 4;

// The list's current scroll position, read before a rebuild so that it can be restored afterwards;
// a missing list or panel gives the default Vec2.
plat::Vec2 Offset(const EndlessScrollView* list) {
    const plat::UIPanel* p = list ? list->panel.Get() : nullptr;
    return p ? p->clipOffset() : plat::Vec2{};
}

// Finds a tab by its own index field, not by its position in the group, so the order of the
// buttons does not matter.
SelectBtn* TabButton(const SelectGroup* g, int index) {
    if (!g) return nullptr;
    for (const auto& ref : g->selects)
        if (SelectBtn* b = ref.Get(); b && b->index == index) return b;
    return nullptr;
}

} // namespace

void HeroTuJianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("radioGroup", radioGroup);
    v.Field("zhongzuSelect", zhongzuSelect);
    v.Field("tujianScroller", tujianScroller);
    v.Field("myScroller", myScroller);
    v.Field("pifuScroller", pifuScroller);
    v.Field("enemyScroller", enemyScroller);
    v.Field("groupZhongZu", groupZhongZu);
    v.Field("groupInfo", groupInfo);
    v.Field("groupInfoGaoJi", groupInfoGaoJi);
    v.Field("redpoint", redpoint);
    v.Field("redpointGaoJi", redpointGaoJi);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtMinJie", txtMinJie);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtTiZhi", txtTiZhi);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtGongJi", txtGongJi);
    v.Field("txtFaGong", txtFaGong);
    v.Field("txtShengMing", txtShengMing);
    v.Field("txtWuFang", txtWuFang);
    v.Field("txtFaFang", txtFaFang);
    v.Field("txtSuDu", txtSuDu);
    v.Field("txtZhanLiGaoJi", txtZhanLiGaoJi);
}

void HeroTuJianPanel::Start() {
    started_ = true;
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &HeroTuJianPanel::radioChangeHandler);
        g->callBackDisable = CallBackFunctionWithInt(this, &HeroTuJianPanel::OnSelectDisable);
        // The callbacks are set before the index, so a selection made here already has its
        // handlers. Index 1 matches the initial nowType.
        g->SetIndex(1);
    }
    if (SelectGroup* g = zhongzuSelect.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &HeroTuJianPanel::OnZhongZuSelect);
        // -1 is the value of nowZhongZu that means no camp filter.
        g->SetIndex(-1);
    }
    GateGaoJi();
    ShowView();
    UpdateInfo();
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::NormalSelectHero, CallBackFunctionWithObject(this, &HeroTuJianPanel::SelectNormalHero));
        // Both replies can change what the panel shows: the first concerns the halls, the second
        // the heroes. Each refreshes both bonus views and the red points; the bonus methods return
        // early unless their own tab is open.
        for (int pd : {Opcodes::RESPONSE_HERO_TUJIAN, Opcodes::RESPONSE_ROLE_HERO_INFO}) {
            bus->AddListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateInfo));
            bus->AddListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateInfoGaoJi));
            bus->AddListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateRedpoint));
        }
    }
    UpdateRedpoint();
}

// Undoes the registrations of Start one for one. A listener added there needs its removal here, or
// the bus would keep a callback to a destroyed panel.
void HeroTuJianPanel::OnDestroyed() {
    if (started_)
        if (EventCenter* bus = EventCenter::instance) {
            bus->RemoveListener(GameEventTypeDefine::NormalSelectHero,
                                CallBackFunctionWithObject(this, &HeroTuJianPanel::SelectNormalHero));
            for (int pd : {Opcodes::RESPONSE_HERO_TUJIAN, Opcodes::RESPONSE_ROLE_HERO_INFO}) {
                bus->RemoveListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateInfo));
                bus->RemoveListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateInfoGaoJi));
                bus->RemoveListener(pd, CallBackFunctionWithObject(this, &HeroTuJianPanel::UpdateRedpoint));
            }
        }
    BasePanel::OnDestroyed();
}

// The advanced tab has three states: hidden below 6, visible but disabled at 6, and enabled from
// 7. This is evaluated once, in Start, so a change while the panel is open does not move the tab.
void HeroTuJianPanel::GateGaoJi() {
    SelectBtn* b = TabButton(radioGroup.Get(), kGaoJiTab);
    if (!b) return;
    const int zhuanshen = CollectionData::ZhuanShen();
    b->gameObject()->SetActive(zhuanshen >= 6);
    b->SetEnable(zhuanshen >= 7);
}

void HeroTuJianPanel::ClosePanel() {
    BasePanel::ClosePanel();
    // The advanced hall panel is a separate panel opened beside this one, so it has to be closed
    // explicitly; a tab change does the same.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::TuJianGuanGaoJiPanel);
}

void HeroTuJianPanel::radioChangeHandler(int evt) {
    Dispatch("radioChangeHandler", [&] {
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::TuJianGuanGaoJiPanel);
        // Must be set before ShowView, which picks the widgets and the list by it.
        nowType = evt;
        ShowView();
    }, plat::ScriptArg(evt));
}

void HeroTuJianPanel::OnZhongZuSelect(int index) {
    Dispatch("OnZhongZuSelect", [&] {
        // The index is compared directly with the zhongzu of each hero in ShowTuJian, so the
        // buttons must carry the same numbers as the table, with -1 for all camps.
        nowZhongZu = index;
        ShowView();
    }, plat::ScriptArg(index));
}

void HeroTuJianPanel::OnSelectDisable(int index) {
    // A tap on the disabled advanced tab explains its condition; other disabled tabs stay silent.
    if (index == kGaoJiTab) ScreenKit::Tip("7转开放高级图鉴馆");
}

void HeroTuJianPanel::ShowView() {
    Dispatch("ShowView", [&] {
        // The camp filter is hidden for every tab first; ShowTuJian shows it again, as the only
        // tab that uses it.
        ScreenKit::Show(groupZhongZu, false);
        ScreenKit::Show(tujianScroller, nowType == 1);
        // Both kinds of hall share one scroller, so ShowGuan has to rebuild it on each switch
        // between tabs 2 and 4.
        ScreenKit::Show(myScroller, nowType == 2 || nowType == 4);
        ScreenKit::Show(pifuScroller, nowType == 3);
        ScreenKit::Show(enemyScroller, nowType == 5);
        ScreenKit::Show(groupInfo, nowType == 2);
        ScreenKit::Show(groupInfoGaoJi, nowType == 4);
        switch (nowType) {
        case 1: ShowTuJian(); break;
        case 2: ShowGuan(false); break;
        case 3: ShowPiFu(); break;
        case 4: ShowGuan(true); break;
        case 5: ShowEnemy(); break;
        default: break;
        }
    });
}

void HeroTuJianPanel::ShowTuJian() {
    ScreenKit::Show(groupZhongZu, true);
    EndlessScrollView* list = tujianScroller.Get();
    const StaticDataPool* t = CollectionData::Tables();
    // Cleared on every draw, so a camp change never lists a hero twice.
    auto all = std::make_shared<std::vector<const StaticHeroVo*>>();
    std::vector<HeroTuJianCell::Data> groups;
    // Goes from the highest quality to the lowest, which sets the order of the groups in the list
    // and of the heroes in the shared paging list. Without a hero table the loop does not run and
    // the list ends up empty.
    for (int color = 6; color >= 1 && t && t->staticHeroPool; --color) {
        std::vector<const StaticHeroVo*> heros = t->staticHeroPool->GetStaticDataByColor(color);
        if (nowZhongZu != -1)
            heros.erase(std::remove_if(heros.begin(), heros.end(),
                                       [&](const StaticHeroVo* h) { return h->zhongzu != nowZhongZu; }),
                        heros.end());
        // A quality with no hero left after the filter gets no head either.
        if (heros.empty()) continue;
        all->insert(all->end(), heros.begin(), heros.end());
        groups.push_back({color, std::move(heros), nullptr});
    }
    allHeros = all;
    if (!list) return;
    list->Remove();
    // A second pass, because the list shared by heads and rows should hold the heroes of every
    // group before any entry is added. All entries share this one vector instead of copying it.
    for (HeroTuJianCell::Data& g : groups) {
        g.allHeros = all;
        for (size_t i = 0; i < g.heros.size(); i += HeroTuJianCell::kPerRow) {
            // The head goes in once, just before the group's first row. A group of six heroes thus
            // adds a head, a row of four and a row of two.
            if (i == 0) list->AddChild(kGroupPath, g);
            HeroTuJianIconBar::Data row{g.color, {}, all};
            for (size_t k = i; k < g.heros.size() && k < i + HeroTuJianCell::kPerRow; ++k) row.heros.push_back(g.heros[k]);
            list->AddChild(kIconRowPath, row);
        }
    }
    list->Init();
}

// Rebuilds the shared scroller with the halls of one kind, then refreshes the bonus texts of that
// kind.
void HeroTuJianPanel::ShowGuan(bool gaoJi) {
    EndlessScrollView* list = myScroller.Get();
    const StaticDataPool* t = CollectionData::Tables();
    if (list) {
        // Read before Remove and applied after Init, so a redraw leaves the player at the same
        // place in the list.
        const plat::Vec2 kept = Offset(list);
        list->Remove();
        if (t && t->staticHeroTuJianPool)
            for (const StaticHeroTuJianVo& row : t->staticHeroTuJianPool->datapool)
                if (row.ifGaoJi == gaoJi) list->AddChild(gaoJi ? kGaoJiPath : kGuanPath, &row);
        list->Init();
        list->MoveToOffset(kept);
    }
    if (gaoJi) UpdateInfoGaoJi();
    else UpdateInfo();
}

// The main role ranks first whatever its colour. Two heroes equal in both tests compare false
// either way, as the sort requires.
bool HeroTuJianPanel::SortHeroByColor(const StaticHeroVo* s1, const StaticHeroVo* s2) {
    const bool m1 = s1->templeteId == GrowthHeroes::kMainRoleTemplate, m2 = s2->templeteId == GrowthHeroes::kMainRoleTemplate;
    if (m1 != m2) return m1;
    return s1->color > s2->color;
}

std::vector<const StaticHeroVo*> HeroTuJianPanel::PiFuHeroes() {
    std::vector<const StaticHeroVo*> out;
    const StaticDataPool* t = CollectionData::Tables();
    if (!t || !t->staticHeroPool) return out;
    // A hero is listed for any one of three reasons: colour 5 or 6 with tjg set to 1, being the
    // main role, or having skins. The single condition adds each table entry at most once.
    for (const StaticHeroVo& h : t->staticHeroPool->GetAllHero())
        if (((h.color == 5 || h.color == 6) && h.tjg == 1) || h.templeteId == GrowthHeroes::kMainRoleTemplate ||
            CollectionData::HasSkins(h.templeteId))
            out.push_back(&h);
    // The sort is stable, so heroes of the same colour keep their table order.
    std::stable_sort(out.begin(), out.end(), SortHeroByColor);
    return out;
}

// Five heroes give three rows: four heroes, one hero with three nulls, and a row of nulls. No
// heroes still give the one empty row.
std::vector<std::array<const StaticHeroVo*, 4>> HeroTuJianPanel::PiFuRows(const std::vector<const StaticHeroVo*>& heros) {
    std::vector<std::array<const StaticHeroVo*, 4>> rows;
    for (size_t i = 0; i < heros.size(); ++i) {
        // A new row starts at every fourth hero; the empty braces set its four pointers to null,
        // which is what pads a short last row.
        if (i % 4 == 0) rows.push_back({});
        rows.back()[i % 4] = heros[i];
    }
    rows.push_back({});
    return rows;
}

// Pads like PiFuRows but adds no extra row at the end: five enemies give two rows, none give no
// row. The rows point into the pool's entries.
std::vector<std::array<const StaticEnemyInfoVo*, 4>> HeroTuJianPanel::EnemyRows() {
    std::vector<std::array<const StaticEnemyInfoVo*, 4>> rows;
    const StaticDataPool* t = CollectionData::Tables();
    if (!t || !t->staticEnemyInfoPool) return rows;
    size_t i = 0;
    for (const StaticEnemyInfoVo& e : t->staticEnemyInfoPool->datapool) {
        if (i % 4 == 0) rows.push_back({});
        rows.back()[i % 4] = &e;
        ++i;
    }
    return rows;
}

// Unlike the hall and enemy lists, this one does not restore its scroll offset after the rebuild.
void HeroTuJianPanel::ShowPiFu() {
    EndlessScrollView* list = pifuScroller.Get();
    if (!list) return;
    list->Remove();
    for (const auto& row : PiFuRows(PiFuHeroes())) list->AddChild(kPiFuPath, row);
    list->Init();
}

void HeroTuJianPanel::ShowEnemy() {
    EndlessScrollView* list = enemyScroller.Get();
    if (!list) return;
    const plat::Vec2 kept = Offset(list);
    list->Remove();
    for (const auto& row : EnemyRows()) list->AddChild(kEnemyPath, row);
    list->Init();
    list->MoveToOffset(kept);
}

void HeroTuJianPanel::SelectNormalHero(const EventParam& obj) {
    Dispatch("SelectNormalHero", [&] {
        const DataPool* pool = DataPool::instance;
        // The selection panel reports its choice to every listener, so the choice is taken only if
        // uiData names this panel as the one that asked for it.
        if (!pool || !pool->uiData || pool->uiData->nowSelectNormalHeroPanel != ToInt(PANEL_ID::HERO_TUJIAN_Panel)) return;
        // The cast matches the exact type, so the sender must put a non-const HeroVo* into the
        // event; a const pointer or a shared_ptr would be ignored.
        const HeroVo* const* picked = std::any_cast<HeroVo*>(&obj);
        if (!picked || !*picked) return;
        const HeroVo& hero = **picked;
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::NormalSelectHeroPanel);
        // Equipment is taken off before the placing request goes out, and the player is told so.
        if (!hero.equips.empty()) {
            ScreenKit::Tip("已卸下所有装备");
            GrowthUi::DropAllEquip(hero);
        }
        // These parameters belong to the pending selection: param2 supplies the hall id and param1
        // the slot. The hero itself is named by its index, not its template.
        const ParamData& p = pool->uiData->nowSelectNormalParam;
        HeroTuJianGuanPacket pkt;
        pkt.id = p.param2;
        pkt.operate = HeroTuJianGuanPacket::UP;
        pkt.caoId = p.param1;
        pkt.heroIndex = hero.index;
        ScreenKit::Send(pkt);
    });
}

// Collects the heroes of line-up 0 for the power figures. Places with index 0 and indices unknown
// to the model are skipped, so the result may be shorter than the line-up. The pointers are
// borrowed and meant for immediate use by the caller.
std::vector<const HeroVo*> HeroTuJianPanel::MainLineUp() const {
    std::vector<const HeroVo*> out;
    const HeroModel* heroes = CollectionData::Heroes();
    if (!heroes || !HeroLineUps::current) return out;
    for (int32_t index : HeroLineUps::current->GetZhenRong(0))
        if (index != 0)
            if (const auto h = heroes->GetHero(index)) out.push_back(h.get());
    return out;
}

void HeroTuJianPanel::UpdateInfo(const EventParam&) {
    // Replies arrive on any tab; the sums are needed only while the ordinary halls are shown, and
    // ShowGuan calls this again when that tab opens.
    if (nowType != 2) return;
    const HeroTuJianGuanModel* halls = CollectionData::Halls();
    const StaticDataPool* t = CollectionData::Tables();
    if (halls && t && t->staticHeroTuJianPool) bonus.SumPuTong(*halls, *t->staticHeroTuJianPool);
    else bonus.ResetPuTong();
    ScreenKit::Text(txtLiLiang, TuJianGuanBonus::Plus(bonus.liliang));
    ScreenKit::Text(txtMinJie, TuJianGuanBonus::Plus(bonus.minjie));
    ScreenKit::Text(txtZhiLi, TuJianGuanBonus::Plus(bonus.zhili));
    ScreenKit::Text(txtTiZhi, TuJianGuanBonus::Plus(bonus.tizhi));
    ScreenKit::Text(txtRenXing, TuJianGuanBonus::Plus(bonus.renxing));
    ScreenKit::Text(txtZhanLi, std::to_string(bonus.ZhanLiPuTong(MainLineUp())));
}

// The counterpart of UpdateInfo for the advanced halls: the same guard, reset and line-up, but its
// own totals and labels.
void HeroTuJianPanel::UpdateInfoGaoJi(const EventParam&) {
    if (nowType != 4) return;
    const HeroTuJianGuanModel* halls = CollectionData::Halls();
    const StaticDataPool* t = CollectionData::Tables();
    if (halls && t && t->staticHeroTuJianPool) bonus.SumGaoJi(*halls, *t->staticHeroTuJianPool);
    else bonus.ResetGaoJi();
    ScreenKit::Text(txtGongJi, TuJianGuanBonus::Plus(bonus.gongji));
    ScreenKit::Text(txtFaGong, TuJianGuanBonus::Plus(bonus.fagong));
    ScreenKit::Text(txtShengMing, TuJianGuanBonus::Plus(bonus.shengming));
    ScreenKit::Text(txtWuFang, TuJianGuanBonus::Plus(bonus.wufang));
    ScreenKit::Text(txtFaFang, TuJianGuanBonus::Plus(bonus.fafang));
    ScreenKit::Text(txtSuDu, TuJianGuanBonus::Plus(bonus.sudu));
    ScreenKit::Text(txtZhanLiGaoJi, std::to_string(bonus.ZhanLiGaoJi(MainLineUp())));
}

void HeroTuJianPanel::UpdateRedpoint(const EventParam&) {
    // Both marks are cleared first, so the early return for missing data leaves none lit.
    ScreenKit::Show(redpoint, false);
    ScreenKit::Show(redpointGaoJi, false);
    const HeroTuJianGuanModel* halls = CollectionData::Halls();
    const StaticDataPool* t = CollectionData::Tables();
    if (!halls || !t || !t->staticHeroTuJianPool) return;
    const int zhuanshen = CollectionData::ZhuanShen();
    // Fetched once before the loop, since the same set is tested for every slot of every hall.
    const std::unordered_set<int32_t> idle = TuJianGuanCell::IdleTemplates();
    bool putong = false, gaoji = false;
    for (const auto& vo : halls->cells) {
        if (putong && gaoji) break;
        // Hall entries that are null or have no row in the table are skipped.
        const StaticHeroTuJianVo* row = vo ? t->staticHeroTuJianPool->GetStaticDataVo(vo->id) : nullptr;
        if (!row) continue;
        bool fits = false;
        // Slots are numbered from 1 for SlotHero but from 0 in heroIndex, hence k - 1. A hall fits
        // as soon as one slot is empty (index 0) and the hero it asks for is in the idle set.
        for (int k = 1; k <= 6 && !fits; ++k)
            fits = vo->heroIndex[size_t(k - 1)] == 0 && idle.count(TuJianGuanBonus::SlotHero(*row, k));
        if (!fits) continue;
        // The reincarnation level decides which mark can light: up to 6 only ordinary halls count,
        // from 7 only advanced ones. At level 7 a free slot in an ordinary hall therefore lights
        // nothing.
        if (zhuanshen <= 6 && !row->ifGaoJi) putong = true;
        if (zhuanshen >= 7 && row->ifGaoJi) gaoji = true;
    }
    ScreenKit::Show(redpoint, putong);
    ScreenKit::Show(redpointGaoJi, gaoji);
}
