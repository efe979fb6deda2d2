/*
 * Runs the eight-card appraisal screen and keeps the state its cards read. Start gives the cards a
 * reference to the screen, draws once and then registers for events. A kPd event redraws the cards
 * through ShowView, and they read LianXuJianDing, nowLianXu and lastEftPos back from the screen to
 * decide on animation and on the next step of a chain. The chain's steps run in the cards; the
 * screen shows btnStop and ends the chain. The option rules and the set lock are static, so
 * another screen can apply them to its own flags.
 */
#include "equip/forge/JianDingEquip.h"

#include <set>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/forge/ForgeHooks.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/IndexBatches.h"
#include "equip/forge/JianDingEquipCell.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianSetPanel.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipTableRows.h"
#include "equip/model/EquipYiJianSuoPacket.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

// Pairs an event id with its handler, so Start and OnDestroyed walk the same table.
struct Listen {
    int id;
    void (JianDingEquip::*method)(const EventParam&);
};
constexpr Listen kListens[] = {
    {GameEventTypeDefine::LianXuJianDingStart, &JianDingEquip::LianXuJianDingStart},
    {GameEventTypeDefine::LianXuJianDingStop, &JianDingEquip::LianXuJianDingStop},
    {EquipJianDingModel::kPd, &JianDingEquip::ShowView},
    {GameEventTypeDefine::ClickEquipItem, &JianDingEquip::GuideClick},
};

} // namespace

void JianDingEquip::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
    v.Field("cell6", cell6);
    v.Field("cell7", cell7);
    v.Field("cell8", cell8);
    v.Field("checkbox", checkbox);
    v.Field("checkbox100", checkbox100);
    v.Field("checkboxSuoDing", checkboxSuoDing);
    v.Field("jianDing100Mask", jianDing100Mask);
    v.Field("btnStop", btnStop);
    v.Field("txtPrice", txtPrice);
    v.Field("guideTip14", guideTip14);
    v.Field("guideTip69", guideTip69);
}

// Positions count from 1: Cell(3) reads cells[2], which is cell3. Outside 1 to 8 the result is
// null.
JianDingEquipCell* JianDingEquip::Cell(int pos) const {
    const plat::Ref<JianDingEquipCell>* cells[] = {&cell1, &cell2, &cell3, &cell4, &cell5, &cell6, &cell7, &cell8};
    return pos >= 1 && pos <= 8 ? cells[pos - 1]->Get() : nullptr;
}

void JianDingEquip::Start() {
    ScreenKit::Show(btnStop, false);
    nowLianXu = lastEftPos = kNoPos;
    LianXuJianDing = JianDing100 = false;
    for (const auto* box : {&checkbox, &checkbox100})
        if (SelfCheckBox* b = box->Get()) b->callback = CallBackFunctionWithInt(this, &JianDingEquip::Select);
    plat::Ref<JianDingEquip> self(this);
    for (const auto* ref : {&btnStop, &jianDing100Mask})
        if (plat::GameObject* go = ref->Get())
            BindTap(this, go, "BtnClick", &JianDingEquip::BtnClick);
    // ShowView below reaches each card's Show, which reads the modes and the chain through this
    // reference, so it must be set first.
    for (int pos = 1; pos <= 8; ++pos)
        if (JianDingEquipCell* c = Cell(pos)) c->screen = self;
    ShowView({});
    if (EventCenter* bus = EventCenter::instance) {
        for (const Listen& l : kListens) bus->AddListener(l.id, CallBackFunctionWithObject(this, l.method));
        listening_ = true;
    }
    if (GuideTipPanel* t = guideTip14.Get()) t->CheckActive();
    AddCheckBox();
}

void JianDingEquip::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        for (const Listen& l : kListens) EventCenter::instance->RemoveListener(l.id, CallBackFunctionWithObject(this, l.method));
}

void JianDingEquip::ShowView(const EventParam&) {
    // A waiting piece the tables do not know has no position: no card shows it.
    if (const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr)
        for (const auto& e : model->items)
            if (e && !EquipTableRows::Row(*e)) {
                // Lives for the whole run, because ShowView repeats on each event and would
                // otherwise log the same id each time.
                static std::set<int32_t> named;
                if (named.insert(e->equipTemlateId).second)
                    plat::Log::Error("JianDingEquip: waiting piece " + std::to_string(e->equipTemlateId) +
                                     " has no row in Config/Equip; no card shows it");
            }
    ScreenKit::Text(txtPrice, std::to_string(JianDingRules::ShownPrice()));
    for (int pos = 1; pos <= 8; ++pos)
        if (JianDingEquipCell* c = Cell(pos)) c->Create(pos, anim);
    // The first drawing passes false and uncovers waiting pieces at once; later ones may play the
    // reveal.
    anim = true;
    // The cards were refreshed just above, so equipVo is current. With pieces at 3 and 6 the tip
    // goes to card 3.
    if (GuideTipPanel* tip = guideTip69.Get())
        for (int pos = 1; pos <= 8; ++pos) {
            JianDingEquipCell* c = Cell(pos);
            if (!c || !c->equipVo) continue;
            tip->CheckActive();
            tip->gameObject()->SetParent(c->gameObject());
            tip->gameObject()->SetLocalPosition(kGuideCollectPos);
            break;
        }
}

void JianDingEquip::AddCheckBox() {
    SelfCheckBox* box = checkboxSuoDing.Get();
    if (!box) return;
    // Level 3000 alone keeps the option hidden and 3001 shows it; ZhuanShen of 1 or more shows it
    // at any level.
    const bool open = ForgeHooks::ZhuanShen() >= 1 || ForgeHooks::GuaJiLevel() > kSetLockGate;
    ScreenKit::Show(box->gameObject(), open);
    if (open) box->callback = CallBackFunctionWithInt(this, &JianDingEquip::Select);
}

void JianDingEquip::Select(int id) {
    SelectOption(id, {checkbox, checkbox100, checkboxSuoDing, jianDing100Mask, LianXuJianDing, JianDing100});
}

void JianDingEquip::SelectOption(int id, const Options& o) {
    if (id == 0) {
        if (o.checkbox.Get() && o.checkbox.Get()->Selected()) {
            ScreenKit::Tip("自动鉴定开启");
            o.LianXuJianDing = true;
            if (SelfCheckBox* b = o.checkbox100.Get()) b->SetSelected(false);
            o.JianDing100 = false;
            ScreenKit::Show(o.jianDing100Mask, true);
        } else {
            ScreenKit::Tip("自动鉴定结束");
            o.LianXuJianDing = false;
        }
    } else if (id == 1) {
        // Only the untick is handled here. The tick is completed by RongLianSetCallBack once the
        // settings are confirmed.
        if (!(o.checkbox100.Get() && o.checkbox100.Get()->Selected())) {
            o.JianDing100 = false;
            ScreenKit::Show(o.jianDing100Mask, true);
            ScreenKit::Tip("鉴定100次关闭");
        }
    } else if (id == 2) {
        // The box reads inversely: ticked means unlock, so the lock call gets the negated value.
        const bool ticked = o.checkboxSuoDing.Get() && o.checkboxSuoDing.Get()->Selected();
        ScreenKit::Tip(ticked ? "背包套装解锁" : "背包套装上锁");
        TaozhuangRongLianSuo(!ticked);
    }
}

void JianDingEquip::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == jianDing100Mask.Get()) {
        // Both conditions must hold to refuse: level 1600 with ZhuanShen 0 is turned away, while
        // 1601 or a nonzero ZhuanShen goes on to the panel.
        if (ForgeHooks::GuaJiLevel() <= kHundredGate && ForgeHooks::ZhuanShen() == 0) {
            ScreenKit::Tip("通关8-200开启一键鉴定100次");
            return;
        }
        // The screen may be gone when the panel's OK is pressed.
        plat::Ref<JianDingEquip> self(this);
        RongLianSetPanel::Open(CallFunction::Keyed(this, 0, [self] {
            if (JianDingEquip* s = self.Get()) s->RongLianSetCallBack();
        }));
    } else if (btn == btnStop.Get()) {
        LianXuJianDingStop({});
    }
}

// Turning the hundred on clears continuous appraisal, as SelectOption does the other way round, so
// the two modes are not on together.
void JianDingEquip::RongLianSetCallBack() {
    if (SelfCheckBox* b = checkbox100.Get()) b->SetSelected(true);
    ScreenKit::Show(jianDing100Mask, false);
    ScreenKit::Tip("鉴定100次开启");
    JianDing100 = true;
    if (SelfCheckBox* b = checkbox.Get()) b->SetSelected(false);
    LianXuJianDing = false;
}

void JianDingEquip::LianXuJianDingStart(const EventParam&) { ScreenKit::Show(btnStop, true); }

// Ends the chain but leaves LianXuJianDing as it is, so a tap on an empty card can start a new
// chain. A card continues only while nowLianXu equals its position, and kNoPos matches none of
// them.
void JianDingEquip::LianXuJianDingStop(const EventParam&) {
    ScreenKit::Tip("自动鉴定结束");
    nowLianXu = kNoPos;
    ScreenKit::Show(btnStop, false);
}

// The cards raise 14 when they appraise and 69 when they collect.
void JianDingEquip::GuideClick(const EventParam& obj) {
    const int* id = std::any_cast<int>(&obj);
    if (!id) return;
    GuideTipPanel* tip = *id == kGuideAppraise ? guideTip14.Get() : *id == kGuideCollect ? guideTip69.Get() : nullptr;
    if (tip) tip->ClickTip();
}

void JianDingEquip::TaozhuangRongLianSuo(bool ifSuo) {
    const EquipModel* model = DataPool::instance ? DataPool::instance->equipModel.get() : nullptr;
    if (!model) return;
    std::vector<int32_t> indexes;
    // Pieces already in the wanted state are left out. The bound is exclusive: template id
    // 11700099 is skipped and 11700100 is taken.
    for (const auto& e : model->items)
        if (e && e->equipTemlateId > kSetIdBound && e->suo != ifSuo) indexes.push_back(e->index);
    // With no match Split returns no batches, so nothing is sent; 230 matches go out as 100, 100
    // and 30.
    if (GameMain* game = GameMain::instance)
        for (auto& batch : IndexBatches::Split(indexes)) {
            EquipYiJianSuoPacket pkt;
            pkt.equips = std::move(batch);
            game->Send(pkt);
        }
}
