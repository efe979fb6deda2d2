/*
 * Turns a list of heroes into damage and healing rows for the scroller, plus a damage total. A
 * whole record goes through CreateXueZhanInfo, which splits it into role1 and role2, while a bare
 * list goes straight to CreateInfo. Both paths end in CreateInfo, which stores the list in role
 * and calls Show. Show reads role and nowName when it builds the rows, so both have to be current
 * before it runs. A tab change repeats that last part with the other side's list.
 */
#include "campaign/boss/BossBattleDamagePanel.h"

#include "battle/record/BattleModel.h"
#include "campaign/boss/BossDamageBar.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/ScreenKit.h"

namespace {
std::string TextOf(const plat::Ref<plat::UILabel>& l) { return l ? l->text() : std::string(); }
} // namespace

void BossBattleDamagePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("damage", damage);
    v.Field("groupScroller", groupScroller);
    v.Field("scroller", scroller);
    v.Field("selectGroup", selectGroup);
    v.Field("name0", name0);
    v.Field("name00", name00);
    v.Field("name1", name1);
    v.Field("name10", name10);
    v.Field("group", group);
}

void BossBattleDamagePanel::OnRecord(const BossBattleDamageArgs& record) {
    if (record.record) CreateXueZhanInfo(*record.record);
    else CreateInfo(record.role);
}

void BossBattleDamagePanel::CreateInfo(const std::vector<BattleHero>& list) {
    if (plat::GameObject* g = group.Get()) g->SetActive(ifXueZhan);
    if (plat::GameObject* g = groupScroller.Get()) {
        plat::Vec3 p = g->localPosition();
        p.y = ifXueZhan ? 0.f : 46.f;
        g->SetLocalPosition(p);
    }
    role = list;
    hasRole = true;
    Show(EventParam());
}

void BossBattleDamagePanel::CreateXueZhanInfo(const BattleModel& record) {
    // The three lists of a side are joined in this order, so 2 heros, 1 qianpais and 3 houpais
    // give six rows.
    for (const auto* side : {&record.attacker, &record.defencer}) {
        std::vector<BattleHero>& into = side == &record.attacker ? role1 : role2;
        for (const auto* list : {&side->heros, &side->qianpais, &side->houpais}) into.insert(into.end(), list->begin(), list->end());
    }
    ScreenKit::Text(name0, record.attacker.roleName);
    ScreenKit::Text(name00, record.attacker.roleName);
    ScreenKit::Text(name1, record.defencer.roleName);
    ScreenKit::Text(name10, record.defencer.roleName);
    nowName = TextOf(name0);
    // Set before CreateInfo, which reads it to show group and to put the scroller at y 0 instead
    // of 46.
    ifXueZhan = true;
    CreateInfo(role1);
}

void BossBattleDamagePanel::Start() {
    if (SelectGroup* tabs = selectGroup.Get()) {
        tabs->callBack = CallBackFunctionWithInt(this, &BossBattleDamagePanel::RadioChangeHandler);
        tabs->SetIndex(0);
    }
    // The two-sided form keeps side 1's name, which its create step set; the one-sided form
    // names the player's own role.
    if (!ifXueZhan) nowName = DataPool::instance ? DataPool::instance->roleVo.roleName : std::string();
    Show(EventParam());
}

void BossBattleDamagePanel::RadioChangeHandler(int index) {
    Show(EventParam());
    if (index == 1) {
        nowName = TextOf(name1);
        CreateInfo(role2);
    } else if (index == 0) {
        nowName = TextOf(name0);
        CreateInfo(role1);
    }
}

void BossBattleDamagePanel::Show(const EventParam&) {
    // Start may run before a list has arrived. An empty list that was handed in still gets past
    // this and shows a total of 0.
    if (!hasRole) return;
    int64_t largest = 0;
    // One maximum over both figures keeps the two bars comparable: with damage 300 and healing 600
    // it is 600. It needs its own pass because every row carries the final value.
    for (const BattleHero& h : role) largest = std::max({largest, h.damage, h.recover});
    EndlessScrollView* list = scroller.Get();
    if (list) list->Remove();
    int64_t total = 0;
    for (const BattleHero& h : role) {
        if (list) list->AddChild(kBarTemplate, BossDamageBarData{largest, h, nowName});
        total += h.damage;
    }
    if (list) list->Init();
    ScreenKit::Text(damage, AITool::ZipNumber(total));
}

void BossBattleDamagePanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
