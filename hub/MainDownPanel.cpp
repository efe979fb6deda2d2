/*
 * Runs the bottom tab bar: page switching with level gates, the covers on locked tabs, the guide
 * tips and the red dots. A tap or a ChangeMainMenu event ends in radioChangeHandler, which checks
 * the gates, moves the tabs and then opens or clears screens. The dots are table driven: an event
 * runs one table entry, the entry stores a flag, and the tab's dot is redrawn from all its flags.
 * OpenSystem refreshes covers and tips from hub progress and is called once by Start before later
 * events repeat it.
 */
#include "hub/MainDownPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/model/EquipJianDingModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hub/MainDownAnimController.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/panels/args/HeroPanelArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/ScreenKit.h"

MainDownPanel* MainDownPanel::instance = nullptr;

namespace {

HubReads& Hub() { return HubReads::Get(); }

size_t TalentsHeld() { return Hub().tianFu ? Hub().tianFu->tianfus.size() : 0; }

// Tells whether the id is in openBtns. Without the model it answers false, so a caller that tests
// for "not seen" goes ahead in that case.
bool Seen(int id) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !pool->openSystemModel) return false;
    const auto& l = pool->openSystemModel->openBtns;
    return std::find(l.begin(), l.end(), id) != l.end();
}

// The hero screen on the own character, paging through the campaign line-up.
void ShowMainRole() {
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    std::shared_ptr<HeroVo> role = heroes ? heroes->GetMainRole() : nullptr;
    if (!role) return;
    ScreenKit::Open(HeroPanelArgs{role, 1, false, HeroLineUps::current ? HeroLineUps::current->nowFuBenIndex() : 0});
}

// Adds the id to both lists together. The Seen test makes a repeated call harmless, so callers
// need not check first.
void Mark(int id) {
    DataPool* pool = DataPool::instance;
    if (!pool || !pool->openSystemModel || Seen(id)) return;
    pool->openSystemModel->openBtns.push_back(id);
    pool->openSystemModel->openBtnsTemp.push_back(id);
}

// An unknown template gives 0, which fails the "above 2" and "above 4" tests in OpenSystem.
int HeroColor(int templateId) {
    const StaticHeroPool* t = StaticDataPool::instance ? StaticDataPool::instance->staticHeroPool.get() : nullptr;
    const StaticHeroVo* row = t ? t->GetStaticDataVo(templateId) : nullptr;
    return row ? row->color : 0;
}

std::shared_ptr<HeroVo> HeroByIndex(int index) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->heroModel ? pool->heroModel->GetHero(index) : nullptr;
}

// A waiting appraised piece for a slot type; a main-hand request also takes a two-handed piece.
bool HasJianDing(int wareType) {
    const DataPool* pool = DataPool::instance;
    const StaticEquipPool* t = StaticDataPool::instance ? StaticDataPool::instance->staticEquipPool.get() : nullptr;
    if (!pool || !pool->equipJianDingModel || !t) return false;
    for (const auto& e : pool->equipJianDingModel->items) {
        const StaticEquipVo* row = e ? t->GetStaticDataVo(e->equipTemlateId) : nullptr;
        if (row && (row->wareType == wareType || (wareType == 7 && row->wareType == 9))) return true;
    }
    return false;
}

} // namespace

// The rows hold the gate, whether to redraw while it is closed, the test and the events that rerun
// the row. A row's position is also its index in cityFlags and part of its listener key, so the
// flag array has to match this list in length.
const std::vector<MainDownPanel::Entry>& MainDownPanel::CityEntries() {
    using R = const RedPointManager&;
    static const std::vector<Entry>& t = *new std::vector<Entry>{
        {8, false, [](R d) { return d.blLaXiang || d.blLaXiangFuBen; }, {1003, 1092, 1093}},
        {8, false, [](R d) { return d.blBoss; }, {1022, 1023}},
        {8, false, [](R d) { return d.blFuBen; }, {1079}},
        {8, false, [](R d) { return d.blTeShuFuBen; }, {1088}},
        {8, false, [](R d) { return d.blWuJin; }, {1080}},
        {8, false, [](R d) { return d.blJJC; }, {1012}},
        {8, false, [](R d) { return d.blZhaoHuan; }, {1035}},
        {8, false, [](R d) { return d.blTuJian; }, {1073, 1053, 1025}},
        {8, false, [](R d) { return d.blTanSuo; }, {1091, GameEventTypeDefine::UpdateTanSuoPt}},
        {8, false, [](R d) { return d.blShenQi; }, {1095, 1001}},
        {8, false, [](R d) { return d.blLianZhi; }, {1075, 1003, GameEventTypeDefine::UpdateLianZhiTip}},
        {8, false, [](R d) { return d.blJueXing; }, {1105, 1025}},
        {8, false, [](R d) { return d.blXueZhan || d.blXueZhanBiWu || d.blXueZhanEmail; }, {1100, 1110, 1101, 1102}},
        {800, false, [](R d) { return d.blMiGong; }, {1107, 1106}},
        {8, false, [](R d) { return d.blZhuZhanZhuCheng; }, {1113, 1025}},
        {1100, false, [](R d) { return d.blZuDuiZhan || d.blZuDuiZhanInfo || d.blZuDuiZhanRequest || d.blZuDuiZhanTask; },
         {1067, 1068, 1069}},
        {1450, false, [](R d) { return d.blJiaYuan; }, {1116}},
        {8, false,
         [](R d) { return d.blWeiMianZhan || d.blWeiMianZhanEmail || d.blWeiMianZhanJueZhan || d.blWeiMianZhanXuanBa; },
         {1134, 1132, 1133}},
        {kNoGate, false, [](R d) { return d.blZhanChang; }, {1141}},
        {8, false, [](R d) { return d.blXinYangShenXiang; }, {1025, 1147}},
    };
    return t;
}

// UpdateRoleHeroInfoZhuJue and UpdateRoleInfoZhuJue name rows by number, such as 0, 3 and 6, so
// moving a row here means changing those lists too. A row without events is run only by these
// methods and UpdateZhuJuePoint.
const std::vector<MainDownPanel::Entry>& MainDownPanel::ZhuJueEntries() {
    using R = const RedPointManager&;
    static const std::vector<Entry>& t = *new std::vector<Entry>{
        {kMainRole, false, [](R d) { return d.blMainZhuangBeiStrength; }, {1007}},
        {kMainRole, false, [](R d) { return d.blMainZhuangBeiUp; }, {}},
        {kMainRole, false, [](R d) { return d.blMainDanYao; }, {1003}},
        {35, true, [](R d) { return d.blMainRoleSkill; }, {}},
        {kNoGate, false, [](R d) { return d.blTianFu; }, {1077}},
        {kNoGate, false, [](R d) { return d.blMainShenQi; }, {1103, 1096}},
        {kNoGate, false, [](R d) { return d.blLeYuan; }, {1146}},
    };
    return t;
}

// Positions matter here as well: RunEntry treats row 9 specially, and two update methods pick rows
// by number.
const std::vector<MainDownPanel::Entry>& MainDownPanel::HuoBanEntries() {
    using R = const RedPointManager&;
    static const std::vector<Entry>& t = *new std::vector<Entry>{
        {kNoGate, false, [](R d) { return d.blHeroJiBan; }, {}},
        {kNoGate, false, [](R d) { return d.blHeroDanYao; }, {1003}},
        {kNoGate, false, [](R d) { return d.blHeroShengXing; }, {}},
        {kNoGate, false, [](R d) { return d.blHeroShengJie; }, {}},
        {kNoGate, false, [](R d) { return d.blHeroZhuangBeiStrength; }, {}},
        {kNoGate, false, [](R d) { return d.blHeroZhuangBeiUp; }, {1007}},
        {35, true, [](R d) { return d.blHeroSkill; }, {}},
        {9, true, [](R d) { return d.blBuZhen; }, {1047}},
        {kNoGate, false, [](R d) { return d.blHeroShenQi; }, {1096, 1095}},
        {kNoGate, false, [](R d) { return d.blZhuZhanBuZhen; }, {1113, 1025}},
        {kNoGate, false, [](R d) { return d.blHeroZhuanSheng6; }, {1127}},
    };
    return t;
}

void MainDownPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("imgZhuChengHui", imgZhuChengHui);
    v.Field("imgJueSeHui", imgJueSeHui);
    v.Field("imgBuzhenHui", imgBuzhenHui);
    v.Field("imgDaZaoHui", imgDaZaoHui);
    v.Field("zhuChengPT", zhuChengPT);
    v.Field("zhuChengPT1", zhuChengPT1);
    v.Field("juesePT", juesePT);
    v.Field("juesePT1", juesePT1);
    v.Field("huobanPT", huobanPT);
    v.Field("huobanPT1", huobanPT1);
    v.Field("zhaohuanPT", zhaohuanPT);
    v.Field("zhaohuanPT1", zhaohuanPT1);
    v.Field("zhandouPT", zhandouPT);
    v.Field("zhandouPT1", zhandouPT1);
    v.Field("guideTips", guideTips);
    v.Field("anims", anims);
}

// The bar is no panel of the manager: it registers itself and plays no opening.
void MainDownPanel::OnCreated() {
    if (!instance) instance = this;
}

// Adding and removing share this one routine, so whatever Start registers is exactly what
// OnDestroyed takes away. Some ids have several handlers: 1001 reaches the forge dot, both role
// updates and city row 9.
void MainDownPanel::ForEachListener(bool add) {
    EventCenter* ec = EventCenter::instance;
    if (!ec) return;
    const auto on = [&](int id, const CallBackFunctionWithObject& cb) {
        if (add)
            ec->AddListener(id, cb);
        else
            ec->RemoveListener(id, cb);
    };
    using M = MainDownPanel;
    on(GameEventTypeDefine::ChangeMainMenu, CallBackFunctionWithObject(this, &M::ChangeMainMenu));
    for (int id : {1081, 1011, 1105, 1047}) on(id, CallBackFunctionWithObject(this, &M::OpenSystem));
    for (int id : {1008, 1011}) on(id, CallBackFunctionWithObject(this, &M::UpdateRedPoint));
    for (int id : {1072, 1001}) on(id, CallBackFunctionWithObject(this, &M::UpdateDaZaoPoint));
    on(1025, CallBackFunctionWithObject(this, &M::UpdateRoleHeroInfoZhuJue));
    on(1001, CallBackFunctionWithObject(this, &M::UpdateRoleInfoZhuJue));
    on(1025, CallBackFunctionWithObject(this, &M::UpdateRoleHeroInfoHuoBan));
    on(1001, CallBackFunctionWithObject(this, &M::UpdateRoleInfoHuoBan));
    // The row handlers hold a Ref and test it before the call, instead of using a bare pointer to
    // the panel.
    plat::Ref<MainDownPanel> self(this);
    const auto entries = [&](Tab tab, const std::vector<Entry>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            for (int id : list[i].events)
                on(id, CallBackFunctionWithObject::Keyed(this, uintptr_t(tab) * 100 + i, [self, tab, i](const EventParam&) {
                       if (MainDownPanel* p = self.Get()) p->RunEntry(tab, i);
                   }));
    };
    entries(Tab::City, CityEntries());
    entries(Tab::ZhuJue, ZhuJueEntries());
    entries(Tab::HuoBan, HuoBanEntries());
}

void MainDownPanel::Start() {
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &MainDownPanel::radioChangeHandler);
        g->callBackReclick = CallBackFunctionWithInt(this, &MainDownPanel::Reclick);
        g->SetIndex(Battle);
    }
    for (plat::GameObject* c : {imgZhuChengHui.Get(), imgJueSeHui.Get(), imgBuzhenHui.Get(), imgDaZaoHui.Get()})
        if (c)
            BindTap(this, c, "BtnClick", &MainDownPanel::BtnClick);
    ForEachListener(true);
    // OnDestroyed reads this flag, so a panel destroyed before Start does not try to remove
    // listeners it never added.
    listening_ = true;
    SetDot(zhuChengPT, zhuChengPT1, false);
    SetDot(zhaohuanPT, zhaohuanPT1, false);
    SetDot(zhandouPT, zhandouPT1, false);
    // Covers and tips are set from current progress here, without waiting for one of the events
    // that trigger it.
    OpenSystem();
    if (Seen(74)) CheckTip(75);
    if (TalentsHeld() > 0) CheckTip(67);
    for (const auto& a : anims)
        if (a) a->ChangePage(nowPage);
}

void MainDownPanel::OnDestroyed() {
    if (listening_) ForEachListener(false);
    listening_ = false;
    // OnCreated lets only the first panel register, so a second one must not clear the pointer
    // when it goes.
    if (instance == this) instance = nullptr;
}

// Gives the first tip with this id, or null if none is wired; ClickTips and CheckTip then do
// nothing.
GuideTipPanel* MainDownPanel::GetTip(int id) const {
    for (const auto& t : guideTips)
        if (t && t->id == id) return t.Get();
    return nullptr;
}

void MainDownPanel::ClickTips(std::initializer_list<int> ids) {
    for (int id : ids)
        if (GuideTipPanel* t = GetTip(id)) t->ClickTip();
}

void MainDownPanel::CheckTip(int id) {
    if (GuideTipPanel* t = GetTip(id)) t->CheckActive();
}

void MainDownPanel::SetDot(const plat::Ref<plat::GameObject>& a, const plat::Ref<plat::GameObject>& b, bool on) {
    if (a) a->SetActive(on);
    if (b) b->SetActive(on);
}

// ---- Page switch ----

void MainDownPanel::ChangeMainMenu(const EventParam& obj) {
    // The pointer form of any_cast yields null for a payload that is not an int, so such an event
    // is ignored instead of throwing.
    if (const int* pg = std::any_cast<int>(&obj)) radioChangeHandler(*pg);
}

// Tapping the current tab again runs the same handler with keep set. The three screen pages then
// pass their panel id to ClearMainUpPanel and do not open the screen again. The flag is reset at
// once so that the next normal switch opens its screen.
void MainDownPanel::Reclick(int i) {
    keep = true;
    radioChangeHandler(i);
    keep = false;
}

void MainDownPanel::ChoosePage(int pg) {
    if (selectGroup) selectGroup->SetIndex(pg);
    for (const auto& a : anims)
        if (a) a->ChangePage(pg);
}

void MainDownPanel::radioChangeHandler(int pg) {
    const HubReads& h = Hub();
    const bool reborn = h.zhuanshen != 0;
    // Passes above the given level, or at any level once zhuanshen is not 0. With 16, level 16 is
    // refused with the tip and level 17 gets through. The Battle page has no gate.
    const auto gate = [&](int above, const char* tip) {
        if (h.guajiLevel > above || reborn) return true;
        ScreenKit::Tip(tip);
        // A refused tap leaves the tab group on the current page.
        if (selectGroup) selectGroup->SetIndex(nowPage);
        return false;
    };
    if (pg == City && !gate(7, "通关1 - 8解锁")) return;
    if (pg == Heroes && !gate(16, "通关1 - 17解锁")) return;
    if (pg == Formation && !gate(0, "通关1 - 1解锁")) return;
    if (pg == Forge && !gate(45, "通关1 - 46解锁")) return;
    // A page number can also come from an event payload, so values outside the range stop here,
    // before any tab or animation moves.
    if (pg < City || pg > Forge) return;
    // At level 5 the Formation page opens only while tip 85 is showing or once 85 has been seen.
    // Otherwise the request turns into the current page: coming from Battle, pg becomes Battle and
    // its branch below runs again. If Formation is already current, only the tab index is
    // restored.
    if (pg == Formation && h.guajiLevel == 5) {
        GuideTipPanel* t85 = GetTip(85);
        const bool shown = t85 && t85->gameObject()->activeSelf();
        if (!shown && !Seen(85)) {
            ScreenKit::Tip("正在引导中");
            if (nowPage == Formation) {
                if (selectGroup) selectGroup->SetIndex(Formation);
                return;
            }
            pg = nowPage;
        }
    }
    // Tabs and animations move first, while nowPage keeps the old page until the switch is done.
    ChoosePage(pg);
    UIManager* ui = UIManager::instance;
    EventCenter* ec = EventCenter::instance;
    switch (pg) {
    case City:
        if (ec) ec->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
        UpdateZhuChengPoint();
        ClickTips({19, 21, 23, 25, 28, 32, 43, 44, 46, 49, 50, 52, 54, 56, 60, 63, 71, 131});
        break;
    case Battle:
        if (ec) ec->CallEvent(GameEventTypeDefine::ChangeMainPanel, 1);
        ClickTips({75, 67, 68, 80, 88, 98, 120, 121, 127, 130});
        // Taking the tips above can change which are active, so the combined state is sent out
        // again.
        CheckMainDownTipActive();
        break;
    case Heroes:
        if (keep) {
            if (ui) ui->ClearMainUpPanel(PANEL_ID::HeroPanel);
        } else if (ui) {
            ui->ClearMainUpPanel();
            // The tips and the character follow only if the screen really opened.
            if (ScreenKit::Open(PANEL_ID::HeroPanel)) {
                ClickTips({70});
                // The character after the tip: the screen's own tips read that 70 was taken.
                ShowMainRole();
                UpdateZhuJuePoint();
                ClickTips({2, 92, 108, 115});
            }
        }
        break;
    case Formation:
        if (keep) {
            if (ui) ui->ClearMainUpPanel(PANEL_ID::BuZhenPanel);
        } else if (ui) {
            ui->ClearMainUpPanel();
            ScreenKit::Open<PANEL_ID::BuZhenPanel>(BuZhenArgs{0});
            UpdateHuoBanPoint();
        }
        ClickTips({8, 77, 85});
        break;
    case Forge:
        if (keep) {
            if (ui) ui->ClearMainUpPanel(PANEL_ID::EquipRongLianPanel);
        } else if (ui) {
            ui->ClearMainUpPanel();
            ScreenKit::Open(PANEL_ID::EquipRongLianPanel);
            UpdateDaZaoPoint();
        }
        ClickTips({12});
        break;
    }
    nowPage = pg;
}

void MainDownPanel::BtnClick(plat::GameObject* obj) {
    // Each cover answers a tap with the stage that unlocks its tab; the cover is recognised by
    // comparing object pointers.
    if (!obj) return;
    if (obj == imgZhuChengHui.Get()) ScreenKit::Tip("通关1-8解锁");
    else if (obj == imgJueSeHui.Get()) ScreenKit::Tip("通关1-17解锁");
    else if (obj == imgBuzhenHui.Get()) ScreenKit::Tip("通关1-1解锁");
    else if (obj == imgDaZaoHui.Get()) ScreenKit::Tip("通关1-46解锁");
}

// ---- Covers and tips ----

void MainDownPanel::OpenSystem(const EventParam&) {
    const HubReads& h = Hub();
    const bool reborn = h.zhuanshen != 0;
    // A cover shows up to and including its limit: with 46 it is still on at level 46 and gone at
    // 47. A nonzero zhuanshen removes it at any level.
    const auto cover = [&](const plat::Ref<plat::GameObject>& c, int limit) {
        if (c) c->SetActive(h.guajiLevel <= limit && !reborn);
    };
    cover(imgZhuChengHui, 8);
    cover(imgJueSeHui, 17);
    cover(imgBuzhenHui, 1);
    cover(imgDaZaoHui, 46);

    for (int id : {2, 92, 8, 12, 19, 21, 23, 25, 28, 32, 43, 44, 46, 49, 50, 52, 131, 54, 56, 60, 63, 85}) CheckTip(id);
    const std::array<int, 6>& slots = h.zhenRong;
    // A zero in the line-up is an empty place, so filled == 6 means that all six are taken.
    const int filled = int(std::count_if(slots.begin(), slots.end(), [](int i) { return i != 0; }));
    if (h.GetHeroNum() > 1) CheckTip(68);
    // Tip 88 needs 86 seen and at least two placed heroes with a colour above 2. Colours 3, 4 and
    // 2 give good = 2, which is enough; 3, 2 and 2 are not.
    if (Seen(86) && !Seen(88)) {
        int good = 0;
        for (int idx : slots)
            if (idx != 0)
                if (auto hero = HeroByIndex(idx); hero && HeroColor(hero->templateId) > 2) ++good;
        if (good > 1) CheckTip(88);
    }
    if (Seen(79) && !Seen(80) && filled == 6) CheckTip(80);
    // In each pair, having seen the first id makes the second tip due, unless that one has been
    // seen too.
    for (auto [seen, tip] : {std::pair{97, 98}, {91, 120}, {111, 121}, {126, 127}, {129, 130}})
        if (Seen(seen) && !Seen(tip)) CheckTip(tip);
    // A full line-up marks 77 right away, which also makes the hero search below skip itself.
    // Otherwise one hero with a colour above 4 is enough to check the tip.
    if (filled == 6 && !Seen(77)) Mark(77);
    if (!Seen(77) && DataPool::instance && DataPool::instance->heroModel)
        for (const auto& hero : DataPool::instance->heroModel->cells)
            if (hero && HeroColor(hero->templateId) > 4) {
                CheckTip(77);
                break;
            }
    if (Seen(69)) CheckTip(70);
    CheckTip(71);
    if (GuideTipPanel* t98 = GetTip(98)) t98->SetShown(false);
    if (Seen(107) && !Seen(98)) CheckTip(98);
    CheckTip(108);
    CheckTip(115);
    // While tip 85 is up, finding template 80300001 in the line-up finishes it. Ids 34, 86, 87 and
    // 88 are marked along with it, so Seen is true for them from then on.
    if (GuideTipPanel* t85 = GetTip(85); t85 && t85->gameObject()->activeSelf()) {
        for (int idx : slots) {
            auto hero = idx != 0 ? HeroByIndex(idx) : nullptr;
            if (!hero || hero->templateId != 80300001) continue;
            if (!Seen(85)) {
                Mark(85);
                t85->SetShown(false);
            }
            for (int id : {34, 86, 87, 88}) Mark(id);
            break;
        }
    }
    // Sent last, because the steps above may have switched tips on or off.
    CheckMainDownTipActive();
}

// Sends one bool: whether any tip from this fixed list is active. A new tip id affects it only
// after being added here.
void MainDownPanel::CheckMainDownTipActive() {
    static const int ids[] = {2,  8,  12, 19, 21, 23, 25, 28, 32, 43, 44, 46, 49, 50, 52, 131, 54,
                              56, 60, 63, 67, 68, 70, 71, 75, 77, 80, 88, 85, 92, 98, 108, 115};
    bool any = false;
    for (int id : ids)
        if (GuideTipPanel* t = GetTip(id); t && t->active) any = true;
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::MainDownTipActive, any);
}

// ---- Red dots ----

bool MainDownPanel::GateOpen(int gate) const {
    if (gate == kNoGate) return true;
    if (gate == kMainRole) return DataPool::instance && DataPool::instance->heroModel && DataPool::instance->heroModel->GetMainRole();
    return Hub().Above(gate);
}

// Reruns one row and returns its stored flag. While the gate is closed the test is not run and the
// flag keeps its last value: city row 13 needs 800, and below that nothing is redrawn. Row 3 of
// the ZhuJue table redraws even when closed, because progress also affects that tab's dot. The
// index must be valid for both the table and its flag array.
bool MainDownPanel::RunEntry(Tab tab, size_t i) {
    const std::vector<Entry>& list = tab == Tab::City ? CityEntries() : tab == Tab::ZhuJue ? ZhuJueEntries() : HuoBanEntries();
    bool* flag = tab == Tab::City ? &cityFlags[i] : tab == Tab::ZhuJue ? &zhuJueFlags[i] : &huoBanFlags[i];
    const Entry& e = list[i];
    if (tab == Tab::HuoBan && i == 9 && TalentsHeld() > 0) CheckTip(67);
    const bool open = GateOpen(e.gate);
    if (open) *flag = e.value(*RedPointManager::Instance());
    if (open || e.redrawWhenClosed) {
        if (tab == Tab::City) UpdateZhuCheng();
        else if (tab == Tab::ZhuJue) UpdateZhuJue();
        else UpdateHuoBan();
    }
    return *flag;
}

// One raised flag keeps the dot on; it goes out only when all are false.
void MainDownPanel::UpdateZhuCheng() {
    SetDot(zhuChengPT, zhuChengPT1, std::any_of(cityFlags.begin(), cityFlags.end(), [](bool b) { return b; }));
}

void MainDownPanel::UpdateZhuJue() {
    const bool any = std::any_of(zhuJueFlags.begin(), zhuJueFlags.end(), [](bool b) { return b; });
    // The level check sits in the drawing as well, so a raised flag is remembered but stays dark
    // until progress passes 17.
    SetDot(juesePT, juesePT1, Hub().Above(17) && any);
}

void MainDownPanel::UpdateHuoBan() {
    const bool any = std::any_of(huoBanFlags.begin(), huoBanFlags.end(), [](bool b) { return b; });
    SetDot(huobanPT, huobanPT1, Hub().Above(17) && any);
}

// Stops at the first raised flag, since one is enough to light the dot. If row 2 is raised, rows 3
// and up are not run and keep their earlier flags until an event or a later walk reaches them.
void MainDownPanel::UpdateZhuChengPoint(const EventParam&) {
    for (size_t i = 0; i < cityFlags.size(); ++i)
        if (RunEntry(Tab::City, i)) break;
}

void MainDownPanel::UpdateZhuJuePoint(const EventParam&) {
    // Covers rows 0 to 5; row 6 is refreshed by event 1146 and by UpdateRoleInfoZhuJue.
    for (size_t i = 0; i < 6; ++i)
        if (RunEntry(Tab::ZhuJue, i)) break;
}

void MainDownPanel::UpdateHuoBanPoint(const EventParam&) {
    for (size_t i = 0; i < huoBanFlags.size(); ++i)
        if (RunEntry(Tab::HuoBan, i)) break;
}

void MainDownPanel::UpdateRoleHeroInfoZhuJue(const EventParam&) {
    for (size_t i : {0, 1, 2, 3}) {
        RunEntry(Tab::ZhuJue, i);
        // The loop ends on the visible dot and not on the returned flag. At a level where the dot
        // is held dark, a raised flag does not stop it and all four rows are run. The same holds
        // for the three methods below.
        if (juesePT && juesePT->activeSelf()) break;
    }
}

void MainDownPanel::UpdateRoleInfoZhuJue(const EventParam&) {
    for (size_t i : {0, 3, 6}) {
        RunEntry(Tab::ZhuJue, i);
        if (juesePT && juesePT->activeSelf()) break;
    }
}

void MainDownPanel::UpdateRoleHeroInfoHuoBan(const EventParam&) {
    // Event 1025 also brings tip 75 up for checking, as Start does.
    if (Seen(74)) CheckTip(75);
    for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7}) {
        RunEntry(Tab::HuoBan, i);
        if (huobanPT && huobanPT->activeSelf()) break;
    }
}

void MainDownPanel::UpdateRoleInfoHuoBan(const EventParam&) {
    for (size_t i : {0, 4, 6}) {
        RunEntry(Tab::HuoBan, i);
        if (huobanPT && huobanPT->activeSelf()) break;
    }
}

void MainDownPanel::UpdateDaZaoPoint(const EventParam&) {
    if (zhaohuanPT) zhaohuanPT->SetActive(false);
    // Type 9 needs no pass of its own, because HasJianDing accepts it for 7. The first match
    // lights the dot and ends the search.
    for (int type = 1; type <= 8; ++type)
        if (HasJianDing(type)) {
            if (zhaohuanPT) zhaohuanPT->SetActive(true);
            return;
        }
}

// Refreshes every dot group for events 1008 and 1011; each call works on its own tab, so none
// relies on another's result.
void MainDownPanel::UpdateRedPoint(const EventParam&) {
    UpdateDaZaoPoint();
    UpdateHuoBanPoint();
    UpdateZhuJuePoint();
    UpdateZhuChengPoint();
}
