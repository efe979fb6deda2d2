/*
 * Collects the pieces a bag update adds, sorts them and builds one JianDingResultBar per five, one
 * row per frame. While the panel is open, RongLianEquip::ShowEquip is false and the smelting list
 * does not redraw. The last bag change is kept in sendResult and raised again when the panel is
 * destroyed, so that list can catch up. Role info answers refresh the label with the smelting
 * value won back.
 */
#include "equip/forge/JianDingResultPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/JianDingResultBar.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipTableRows.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/widgets/TweenController.h"

namespace {
}

void JianDingResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("rewardGroup", rewardGroup);
    v.Field("txtRongLian", txtRongLian);
    v.Field("tc", tc);
}

void JianDingResultPanel::Start() {
    // The baseline Gained compares with, so it must be read before any role info answer changes
    // the value.
    lastRongLianZhi = ForgeHooks::RongLian();
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::EquipPackageUpdate, CallBackFunctionWithObject(this, &JianDingResultPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &JianDingResultPanel::ShowRongLian));
        listening_ = true;
    }
    if (TweenController* t = tc.Get()) t->ResetToBeginning();
    RongLianEquip::ShowEquip = false;
}

// The order matters: the listeners go first so this panel does not receive its own replayed event,
// and ShowEquip is true again before the event, since RongLianEquip::ShowView returns early while
// it is false.
void JianDingResultPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::EquipPackageUpdate,
                                              CallBackFunctionWithObject(this, &JianDingResultPanel::ShowView));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &JianDingResultPanel::ShowRongLian));
    }
    RongLianEquip::ShowEquip = true;
    if (!sendResult.empty() && EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate, EventParam(EquipPackageChange(sendResult)));
    BasePanel::OnDestroyed();
}

// A negative result puts e1 first: set pieces, then higher colour, then higher zhuangdeng. A piece
// without a table row counts as no set and 0 for both numbers.
int JianDingResultPanel::SortEquip(const EquipVo& e1, const EquipVo& e2) {
    const StaticEquipVo* r1 = EquipTableRows::Row(e1);
    const StaticEquipVo* r2 = EquipTableRows::Row(e2);
    const bool s1 = r1 && r1->taozhuangId != 0, s2 = r2 && r2->taozhuangId != 0;
    if (s1 != s2) return s1 ? -1 : 1;
    const int c1 = r1 ? r1->color : 0, c2 = r2 ? r2->color : 0;
    if (c1 != c2) return c1 > c2 ? -1 : 1;
    const int z1 = r1 ? r1->zhuangdeng : 0, z2 = r2 ? r2->zhuangdeng : 0;
    if (z1 != z2) return z1 > z2 ? -1 : 1;
    return 0;
}

void JianDingResultPanel::ShowView(const EventParam& obj1) {
    const auto* change = std::any_cast<EquipPackageChange>(&obj1);
    // Element 0 of a change holds the added pieces; an update that adds nothing leaves the shown
    // result alone.
    if (!change || change->empty() || (*change)[0].empty()) return;
    if (TweenController* t = tc.Get()) t->PlayForward();
    sendResult = *change;
    if (plat::GameObject* bgClose = btnCloseBg.Get()) bgClose->SetActive(true);
    EquipList added = (*change)[0];
    // Null entries must go before the sort, which dereferences every element.
    added.erase(std::remove(added.begin(), added.end(), nullptr), added.end());
    std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return SortEquip(*a, *b) < 0; });
    std::vector<Row> result;
    for (size_t n = 0; n < added.size(); ++n) {
        if (n % kPerRow == 0) result.emplace_back();
        result.back().push_back(added[n]);
    }
    for (const auto& r : rows)
        if (plat::GameObject* go = r.Get()) go->runtime()->Destroy(go);
    rows.clear();
    const int count = static_cast<int>(result.size());
    // Raising the generation makes a CreateBar still waiting on an older result stop, so it cannot
    // add rows to the list just cleared.
    StartTask(CreateBar(std::move(result), ++generation_));
    // 12 pieces make 3 rows: 105 * 3 + 115 = 430.
    if (plat::Widget* group = rewardGroup.Get()) group->SetHeight(kRowHeight * count + kExtraHeight);
}

// Takes the rows by value because the coroutine outlives the call that started it.
plat::Task JianDingResultPanel::CreateBar(std::vector<Row> result, int generation) {
    for (size_t i = 0; i < result.size(); ++i) {
        co_await plat::EndOfFrame{};
        if (generation != generation_) co_return; // a later result started its own rows
        plat::GameObject* parent = rewardGroup.Get() ? rewardGroup.Get()->gameObject() : gameObject();
        plat::GameObject* go = Tools::CreateSceneObject(JianDingResultBar::kTemplate, parent,
                                                        {0, -float(kRowHeight) * float(i), 0}, {1, 1, 1});
        JianDingResultBar* bar = go ? go->GetComponent<JianDingResultBar>() : nullptr;
        if (!bar) {
            plat::Log::Error(std::string("JianDingResultPanel: no row from ") + JianDingResultBar::kTemplate);
            co_return;
        }
        go->SetName("JianDingResultBar" + std::to_string(i));
        rows.emplace_back(go);
        JianDingResultBar::Row row{};
        for (size_t k = 0; k < result[i].size() && k < row.size(); ++k) row[k] = result[i][k];
        bar->Create(row);
    }
}

// Adds back what the appraisals cost to the net change. With last 1000, price 30 and now 250, 33
// appraisals were affordable and cost 990, so 990 + (250 - 1000) = 240 came back. A price of 0
// leaves just the net change.
int JianDingResultPanel::Gained(int last, int price, int now) {
    const int n = price != 0 ? last / price : 0;
    return price * std::min(n, kMaxTimes) + (now - last);
}

void JianDingResultPanel::ShowRongLian(const EventParam&) {
    if (plat::UILabel* label = txtRongLian.Get())
        label->SetText(std::to_string(Gained(lastRongLianZhi, JianDingRules::ShownPrice(), ForgeHooks::RongLian())));
}
