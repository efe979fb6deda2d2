/*
 * Runs the exchange of two set pieces for one of a chosen template. BtnClick fills the target
 * through the catalogue and the two slots through the choice list, then sends the packet once the
 * player confirms. The panel listens for bag changes only from that moment, and ShowView ends the
 * wait when the target piece arrives. The target is held as a template id but the two choices as
 * bag indexes, with 0 meaning empty in all three.
 */
#include "equip/forge/EquipChangePanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/forge/ForgeHooks.h"
#include "ui/panels/args/ShopTuJianArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/model/EquipDuiHuanPacket.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipTableRows.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/GetRewardPanel.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

EquipModel* Model() { return DataPool::instance ? DataPool::instance->equipModel.get() : nullptr; }

// The icons, the tip data and the reward window share this format: template 1203 gives "6|1203|1".
std::string Reward(int32_t templateId) { return "6|" + std::to_string(templateId) + "|1"; }

} // namespace

void EquipChangePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnResult", btnResult);
    v.Field("btnChoose1", btnChoose1);
    v.Field("btnChoose2", btnChoose2);
    v.Field("btnChange", btnChange);
    v.Field("itemResult", itemResult);
    v.Field("itemChoose1", itemChoose1);
    v.Field("itemChoose2", itemChoose2);
    v.Field("checkSuo", checkSuo);
    v.Field("imgSuo", imgSuo);
}

void EquipChangePanel::Start() {
    // All buttons and icons share one handler that branches on the object's name, so the names in
    // the template must match the strings in BtnClick.
    for (const auto* ref : {&btnChange, &btnChoose1, &btnChoose2, &btnResult})
        if (plat::GameObject* go = ref->Get()) BindClick(go, "BtnClick", &EquipChangePanel::BtnClick);
    for (const auto* ref : {&itemResult, &itemChoose1, &itemChoose2})
        if (DropItem* item = ref->Get()) BindClick(item->gameObject(), "BtnClick", &EquipChangePanel::BtnClick);
    equipResult = equipChoose1 = equipChoose2 = 0;
    ShowItem(itemResult, 0);
    ShowItem(itemChoose1, 0);
    ShowItem(itemChoose2, 0);
    if (SelfCheckBox* box = checkSuo.Get()) {
        // Ticked before the callback is attached, so OnCheck is not relied on for the first state;
        // the lock sprite is set directly below.
        box->SetSelected(true);
        box->callback = CallBackFunctionWithInt(this, &EquipChangePanel::OnCheck);
    }
    if (plat::UISprite* s = imgSuo.Get()) s->SetSpriteName("btn_suo");
}

void EquipChangePanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, EventParam(gameObject()));
    // The listener must go before the panel does, or the bus would keep a callback into a
    // destroyed object.
    Listen(false);
    BasePanel::OnDestroyed();
}

void EquipChangePanel::Listen(bool on) {
    EventCenter* bus = EventCenter::instance;
    // The flag keeps repeated calls from registering twice, for example when a second exchange is
    // sent while the first is still awaited.
    if (!bus || on == listening_) return;
    const CallBackFunctionWithObject cb(this, &EquipChangePanel::ShowView);
    if (on) bus->AddListener(GameEventTypeDefine::EquipPackageUpdate, cb);
    else bus->RemoveListener(GameEventTypeDefine::EquipPackageUpdate, cb);
    listening_ = on;
}

void EquipChangePanel::ShowItem(const plat::Ref<DropItem>& item, int32_t templateId) {
    DropItem* icon = item.Get();
    if (!icon) return;
    // Template 0 only hides the icon; its old content stays until the next Create.
    ScreenKit::Show(icon->gameObject(), templateId != 0);
    if (templateId != 0) icon->Create(Reward(templateId));
}

void EquipChangePanel::OnCheck(int) {
    if (plat::UISprite* s = imgSuo.Get()) s->SetSpriteName(checkSuo.Get() && checkSuo.Get()->Selected() ? "btn_suo" : "btn_suo2");
}

// Turns a bag index into a template id; 0 when there is no model or the piece is no longer in the
// bag.
int32_t EquipChangePanel::ChosenTemplate(int32_t index) const {
    const EquipModel* model = Model();
    const auto piece = model ? model->GetEquip(index) : nullptr;
    return piece ? piece->equipTemlateId : 0;
}

std::pair<int, int> EquipChangePanel::CatalogueRange() const {
    // The first slot takes precedence over the second. A chosen piece of level 80 pins the range
    // to {80, 80}; a piece without a table row gives {0, 0}.
    const int32_t chosen = equipChoose1 != 0 ? equipChoose1 : equipChoose2;
    if (chosen != 0) {
        const StaticEquipVo* row = EquipTableRows::Row(ChosenTemplate(chosen));
        const int level = row ? row->zhuangdeng : 0;
        return {level, level};
    }
    // With nothing chosen the top is the highest set piece in the bag, but at least 20: levels 60
    // and 80 give {0, 80}, a lone level 10 gives {0, 20}.
    int top = kMinCatalogueTop;
    if (const EquipModel* model = Model())
        for (const auto& e : model->items) {
            const StaticEquipVo* row = e ? EquipTableRows::Row(*e) : nullptr;
            if (row && row->taozhuangId != 0) top = std::max(top, row->zhuangdeng);
        }
    return {0, top};
}

void EquipChangePanel::BtnClick(plat::GameObject* evt) {
    if (!evt) return;
    const std::string& name = evt->name();
    if (name == "btnChange") {
        if (equipResult == 0) {
            ScreenKit::Tip("还未选择目标装备");
        } else if (equipChoose1 != 0 && equipChoose2 != 0) {
            plat::Ref<EquipChangePanel> self(this);
            if (UIManager* ui = UIManager::instance)
                ui->CreateConfirmPanel("将消耗掉您选择的2件套装，是否确定兑换？",
                                       CallBackFunctionWithObject::Keyed(this, 0, [self](const EventParam&) {
                                           // The panel may have closed while the confirmation was
                                           // open. The packet takes the target and choices as they
                                           // stand when this runs, not as they were at the click.
                                           EquipChangePanel* p = self.Get();
                                           if (!p) return;
                                           ScreenKit::Sound("5_EquipmentExchange");
                                           EquipDuiHuanPacket pkt;
                                           pkt.targetId = p->equipResult;
                                           pkt.equipIndex1 = p->equipChoose1;
                                           pkt.equipIndex2 = p->equipChoose2;
                                           if (GameMain::instance) GameMain::instance->Send(pkt);
                                           // Kept apart from equipResult, which the player can
                                           // still clear or replace before the answer comes;
                                           // ShowView matches against this copy.
                                           p->pendingTarget_ = p->equipResult;
                                           p->Listen(true);
                                       }));
        } else {
            ScreenKit::Tip("还未选择分解装备");
        }
    } else if (name == "btnResult") {
        // Opens the catalogue only for an empty target; a set target is first cleared by tapping
        // its icon, which the lock box can refuse.
        if (equipResult != 0) return;
        const auto [min, max] = CatalogueRange();
        plat::Ref<EquipChangePanel> self(this);
        auto chosen = [self](int32_t id) {
            if (EquipChangePanel* p = self.Get()) p->ChangeResult(id);
        };
        ScreenKit::Open(ShopTuJianArgs{min, max, chosen});
    } else if (name == "itemResult") {
        if (checkSuo.Get() && checkSuo.Get()->Selected()) {
            ScreenKit::Tip("兑换目标已锁定，无法更换");
        } else {
            equipResult = 0;
            ShowItem(itemResult, 0);
        }
    } else if (name == "itemChoose1" || name == "itemChoose2") {
        const bool first = name == "itemChoose1";
        (first ? equipChoose1 : equipChoose2) = 0;
        ShowItem(first ? itemChoose1 : itemChoose2, 0);
    } else if (name == "btnChoose1" || name == "btnChoose2") {
        const bool first = name == "btnChoose1";
        int32_t& choice = first ? equipChoose1 : equipChoose2;
        // Pressing the button of a filled slot empties it and opens no list.
        if (choice != 0) {
            choice = 0;
            ShowItem(first ? itemChoose1 : itemChoose2, 0);
            return;
        }
        // ChooseEquip reads this to know which slot the picked piece belongs to, so it is set
        // before the list opens.
        nowChoose = first ? 1 : 2;
        const int32_t other = first ? equipChoose2 : equipChoose1;
        // The target decides the filter first, then the piece in the other slot, and with neither
        // the list is open to levels 0 to 210 in any colour. A target of level 80 and colour 4
        // therefore offers only level 80 pieces of colour 4.
        if (equipResult != 0) {
            const StaticEquipVo* row = EquipTableRows::Row(equipResult);
            ChangeDataGroup(row ? row->zhuangdeng : 0, row ? row->zhuangdeng : 0, row ? row->color : kAnyColor);
        } else if (other != 0) {
            const StaticEquipVo* row = EquipTableRows::Row(ChosenTemplate(other));
            ChangeDataGroup(row ? row->zhuangdeng : 0, row ? row->zhuangdeng : 0, row ? row->color : kAnyColor);
        } else {
            ChangeDataGroup(0, kMaxLevel, kAnyColor);
        }
    }
}

std::vector<std::shared_ptr<EquipVo>> EquipChangePanel::ChoiceList(int min, int max, int color) const {
    std::vector<std::shared_ptr<EquipVo>> out;
    const EquipModel* model = Model();
    if (!model) return out;
    const int zhuanshen = ForgeHooks::ZhuanShen();
    for (const auto& e : model->GetCanRongLianEquip()) {
        const StaticEquipVo* row = EquipTableRows::Row(*e);
        if (!row || row->zhuangdeng < min || row->zhuangdeng > max || row->taozhuangId == 0) continue;
        if (color != kAnyColor && row->color != color) continue;
        // The tier must be equal, so pieces of lower tiers are left out as well.
        if (row->zhuanshen != zhuanshen) continue;
        // Keeps one piece from filling both slots, since each slot stores just the bag index.
        if (e->index == equipChoose1 || e->index == equipChoose2) continue;
        out.push_back(e);
    }
    // The shared order returns a signed result, negative when the first piece goes ahead; the
    // stable sort leaves ties in the model's order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return AITool::SortEquipDesc(*a, *b) < 0; });
    return out;
}

void EquipChangePanel::ChangeDataGroup(int min, int max, int color) {
    const auto pieces = ChoiceList(min, max, color);
    plat::Ref<EquipChangePanel> self(this);
    auto chosen = [self](const std::shared_ptr<EquipVo>& piece) {
        if (EquipChangePanel* p = self.Get()) p->ChooseEquip(piece);
    };
    // Only the hook carries the pieces and the callback; opening by id passes neither.
    if (ForgeHooks::hooks.openEquipChoice) ForgeHooks::hooks.openEquipChoice(pieces, chosen);
    else ScreenKit::Open(PANEL_ID::NormalEquipSelectPanel);
}

void EquipChangePanel::ChooseEquip(const std::shared_ptr<EquipVo>& obj1) {
    if (!obj1) return;
    if (nowChoose == 2) {
        // The slot keeps the index, which the packet needs, while the icon is drawn from the
        // template id.
        equipChoose2 = obj1->index;
        ShowItem(itemChoose2, obj1->equipTemlateId);
    } else if (nowChoose == 1) {
        equipChoose1 = obj1->index;
        ShowItem(itemChoose1, obj1->equipTemlateId);
    } else {
        // With no slot asked for, the pick is ignored and the list stays open.
        return;
    }
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::NormalEquipSelectPanel);
}

void EquipChangePanel::ChangeResult(int32_t templateId) {
    equipResult = templateId;
    ShowItem(itemResult, templateId);
}

void EquipChangePanel::ShowView(const EventParam& obj1) {
    const auto* change = std::any_cast<EquipPackageChange>(&obj1);
    if (!change || change->empty()) return;
    std::shared_ptr<EquipVo> received;
    // There is no early exit, so with several matching pieces the last one is taken as the reward.
    for (const auto& e : (*change)[0])
        if (e && e->equipTemlateId == pendingTarget_) received = e;
    if (!received) return; // a refusal or an unrelated bag change: keep waiting, keep the choices
    Listen(false);
    // A ticked lock box keeps the target for the next exchange; the two choices are cleared in
    // either case, because those pieces were given up.
    if (!(checkSuo.Get() && checkSuo.Get()->Selected())) {
        equipResult = 0;
        ShowItem(itemResult, 0);
    }
    equipChoose1 = equipChoose2 = 0;
    ShowItem(itemChoose1, 0);
    ShowItem(itemChoose2, 0);
    if (DataPool::instance) DataPool::instance->tipData.param2 = Reward(received->equipTemlateId);
    GetRewardPanel::Open(Reward(received->equipTemlateId));
}
