/*
 * Runs the appraisal screen that shows a single result beside eight position buttons. A button's
 * callback reaches JianDing, which collects when a piece is waiting and otherwise sends an
 * appraisal request. The kPd event brings ShowView, which takes the first waiting piece, plays the
 * pending effect and lets CheckLianXu plan the next step. In continuous mode nowLianXu holds the
 * position and a timer calls JianDing again, so collecting and appraising alternate until a set
 * piece, a stop request or a price that cannot be paid ends the planning. The option rules come
 * from JianDingEquip and act on this screen's flags.
 */
#include "equip/forge/JianDingEquipNew.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/ForgeUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/JianDingEquip.h"
#include "equip/forge/JianDingEquipCellNew.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianSetPanel.h"
#include "equip/model/EquipDefine.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipJianDingPacket.h"
#include "equip/model/EquipTableRows.h"
#include "equip/save/EquipSavePacket.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

void RaiseGuide(int id) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(id));
}

} // namespace

void JianDingEquipNew::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nowEquip", nowEquip);
    v.Field("btnLingQu", btnLingQu);
    v.Field("btnChaKan", btnChaKan);
    v.Field("btnStop", btnStop);
    v.Field("jianDing100Mask", jianDing100Mask);
    v.Field("checkbox", checkbox);
    v.Field("checkbox100", checkbox100);
    v.Field("checkboxSuoDing", checkboxSuoDing);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
    v.Field("cell6", cell6);
    v.Field("cell7", cell7);
    v.Field("cell8", cell8);
    v.Field("txtPrice", txtPrice);
}

JianDingEquipCellNew* JianDingEquipNew::Cell(int pos) const {
    const plat::Ref<JianDingEquipCellNew>* cells[] = {&cell1, &cell2, &cell3, &cell4, &cell5, &cell6, &cell7, &cell8};
    return pos >= 1 && pos <= 8 ? cells[pos - 1]->Get() : nullptr;
}

void JianDingEquipNew::Start() {
    ScreenKit::Show(btnStop, false);
    nowLianXu = kNoPos;
    LianXuJianDing = JianDing100 = showEft = ifStop = false;
    for (const auto* box : {&checkbox, &checkbox100})
        if (SelfCheckBox* b = box->Get()) b->callback = CallBackFunctionWithInt(this, &JianDingEquipNew::Select);
    plat::Ref<JianDingEquipNew> self(this);
    for (const auto* ref : {&btnStop, &btnLingQu, &btnChaKan, &jianDing100Mask})
        if (plat::GameObject* go = ref->Get())
            BindTap(this, go, "BtnClick", &JianDingEquipNew::BtnClick);
    // nowLianXu and showEft were reset above, so this first drawing plays no effect and plans no
    // step.
    ShowView({});
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(EquipJianDingModel::kPd, CallBackFunctionWithObject(this, &JianDingEquipNew::ShowView));
        listening_ = true;
    }
    if (SelfCheckBox* box = checkboxSuoDing.Get()) {
        // Unlike in JianDingEquip, the level does not open this option; only ZhuanShen does.
        const bool open = ForgeHooks::ZhuanShen() >= 1;
        ScreenKit::Show(box->gameObject(), open);
        if (open) box->callback = CallBackFunctionWithInt(this, &JianDingEquipNew::Select);
    }
    // The buttons listen for kPd themselves, so ShowView does not redraw them. The callback holds
    // a Ref and checks it, because a button may keep the callback longer than the screen exists.
    for (int pos = 1; pos <= 8; ++pos)
        if (JianDingEquipCellNew* c = Cell(pos))
            c->Create(pos, [self](int p) {
                if (JianDingEquipNew* s = self.Get()) s->JianDing(p);
            });
}

void JianDingEquipNew::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(EquipJianDingModel::kPd, CallBackFunctionWithObject(this, &JianDingEquipNew::ShowView));
    // The step timer captures this directly; removing it by owner keeps it from running on a
    // destroyed screen.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}

void JianDingEquipNew::ShowView(const EventParam&) {
    ScreenKit::Text(txtPrice, std::to_string(JianDingRules::ShownPrice()));
    const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr;
    // Only the first waiting piece is shown, though LingQu collects the whole list.
    nowEquipVo = model && !model->items.empty() ? model->items.front() : nullptr;
    nowStaticEquipVo = nowEquipVo ? EquipTableRows::Row(*nowEquipVo) : nullptr;
    if (DropItem* cell = nowEquip.Get()) {
        ScreenKit::Show(cell->gameObject(), nowEquipVo != nullptr);
        if (nowEquipVo) cell->Create("6|" + std::to_string(nowEquipVo->equipTemlateId) + "|1");
    }
    // The flag is used up once, so a later redraw of the same piece does not repeat the effect.
    // Until a piece arrives it stays set.
    if (showEft && nowEquipVo) {
        showEft = false;
        const bool set = nowStaticEquipVo && nowStaticEquipVo->taozhuangId > 0;
        // Quality 6 outside a set gets the taozhuang effect in single mode but the lianxujianding
        // one in continuous mode; a piece without a row counts as neither set nor precious.
        const bool precious = nowStaticEquipVo && nowStaticEquipVo->color >= 5 && !LianXuJianDing;
        const char* eft = set || precious ? "Effects/RongLian/NEW/taozhuang"
                          : LianXuJianDing ? "Effects/RongLian/NEW/lianxujianding"
                                           : "Effects/RongLian/NEW/putong";
        if (DropItem* cell = nowEquip.Get()) ForgeUi::Effect(eft, cell->gameObject(), {0, 0, 0});
    }
    // Must run before the next line: it may end the chain, and btnChaKan appears only once
    // nowLianXu is kNoPos.
    CheckLianXu();
    ScreenKit::Show(btnChaKan, nowEquipVo != nullptr && nowLianXu == kNoPos);
}

// The position is read when the timer fires, not when it is set, so a step whose chain was stopped
// meanwhile does nothing.
void JianDingEquipNew::Schedule(float delay) {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 1,
                                             [this](const EventParam&) {
                                                 if (nowLianXu != kNoPos) JianDing(nowLianXu);
                                             }),
                         delay, {}, plat::ObjRef(gameObject()));
}

void JianDingEquipNew::CheckLianXu() {
    if (nowLianXu == kNoPos || !JianDingRules::CanAfford()) return;
    if (nowEquipVo) {
        // A set piece of whatever quality ends the chain and stays uncollected; JianDingEquipCell
        // asks for quality 5 or more as well.
        if (nowStaticEquipVo && nowStaticEquipVo->taozhuangId > 0) {
            LianXuJianDingStop();
        } else if (ifStop) {
            // A tap on btnStop is honoured only here, with a piece waiting, which then stays on
            // show.
            ifStop = false;
            LianXuJianDingStop();
        } else {
            Schedule(kCollectDelay);
        }
    } else {
        Schedule(kAppraiseDelay);
    }
}

void JianDingEquipNew::JianDing(int pos) {
    // A waiting piece goes first: the call collects and pos is not used, so appraising takes
    // another call.
    if (nowEquipVo) {
        LingQu();
        return;
    }
    RaiseGuide(14);
    if (!JianDingRules::CanAfford()) {
        ScreenKit::Tip("熔炼值不足");
        return;
    }
    // The hundred goes as one request with the stored settings text and opens its own result
    // panel, so neither showEft nor the chain is touched.
    if (JianDing100) {
        ScreenKit::Sound("20_JianDingEquipment");
        EquipSavePacket pkt = EquipSavePacket::JianDing100(pos, localStorage::getItem(RongLianSetPanel::Key()));
        ScreenKit::Send(pkt);
        ScreenKit::Open(PANEL_ID::JianDingResultPanel);
        return;
    }
    if (LianXuJianDing) {
        ScreenKit::Sound("51_LianXuJianDingEquipment");
        nowLianXu = pos;
        ScreenKit::Show(btnStop, true);
        // JianDing runs again for each appraisal of a chain, so the mark is created once and kept
        // until the stop.
        if (!nowLianXuEftObj)
            if (JianDingEquipCellNew* c = Cell(pos))
                nowLianXuEftObj = plat::Ref<plat::GameObject>(ForgeUi::Effect("Effects/RongLian/NEW/xuanzhong", c->gameObject(), {0, 0, 0}));
    } else {
        ScreenKit::Sound("20_JianDingEquipment");
    }
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
        sdk->ReportCoinTrade("鉴定", "10", -static_cast<int64_t>(JianDingRules::ShownPrice()), ForgeHooks::RongLian());
    EquipJianDingPacket pkt;
    pkt.wareType = pos;
    pkt.operate = EquipJianDingPacket::JianDing;
    ScreenKit::Send(pkt);
    showEft = true;
}

void JianDingEquipNew::LingQu() {
    const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr;
    if (!model) return;
    for (const auto& e : model->items) {
        if (!e) continue;
        int ware = EquipTableRows::WareType(*e);
        // A SHUANGSHOU piece is requested under ZHUSHOU; other types are sent as the tables give
        // them.
        if (ware == EquipDefine::SHUANGSHOU) ware = EquipDefine::ZHUSHOU;
        EquipJianDingPacket pkt;
        pkt.wareType = ware;
        pkt.operate = EquipJianDingPacket::LingQu;
        ScreenKit::Send(pkt);
        RaiseGuide(69);
    }
}

void JianDingEquipNew::LianXuJianDingStop() {
    ScreenKit::Tip("自动鉴定结束");
    nowLianXu = kNoPos;
    ScreenKit::Show(btnStop, false);
    if (plat::GameObject* eft = nowLianXuEftObj.Get()) eft->runtime()->Destroy(eft);
    // Cleared so that the next chain creates a new mark, perhaps on another button.
    nowLianXuEftObj = {};
}

// The references let the shared rules write this screen's own flags.
void JianDingEquipNew::Select(int id) {
    JianDingEquip::SelectOption(id, {checkbox, checkbox100, checkboxSuoDing, jianDing100Mask, LianXuJianDing, JianDing100});
}

void JianDingEquipNew::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == jianDing100Mask.Get()) {
        if (ForgeHooks::GuaJiLevel() <= JianDingEquip::kHundredGate && ForgeHooks::ZhuanShen() == 0) {
            ScreenKit::Tip("通关8-200开启一键鉴定100次");
            return;
        }
        plat::Ref<JianDingEquipNew> self(this);
        RongLianSetPanel::Open(CallFunction::Keyed(this, 0, [self] {
            if (JianDingEquipNew* s = self.Get()) s->RongLianSetCallBack();
        }));
    } else if (btn == btnStop.Get()) {
        // Only sets a flag; the chain stops in CheckLianXu once a piece is waiting.
        ifStop = true;
    } else if (btn == btnLingQu.Get()) {
        LingQu();
    } else if (btn == btnChaKan.Get()) {
        if (nowEquipVo) ForgeHooks::OpenEquipInfo(nowEquipVo, true);
    }
}

void JianDingEquipNew::RongLianSetCallBack() {
    if (SelfCheckBox* b = checkbox100.Get()) b->SetSelected(true);
    ScreenKit::Show(jianDing100Mask, false);
    ScreenKit::Tip("鉴定100次开启");
    JianDing100 = true;
    if (SelfCheckBox* b = checkbox.Get()) b->SetSelected(false);
    LianXuJianDing = false;
}
