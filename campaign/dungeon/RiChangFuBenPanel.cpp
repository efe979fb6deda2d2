/*
 * Runs the hub of five daily challenges: a cover on locked entries, a red dot, a completed mark,
 * and the tap that opens the panel. Server messages reach one update method per challenge, which
 * writes the dot and the mark at that challenge's fixed index. EnterPanel runs all of these at
 * once when the hub is shown. Covers follow the system-open table, while taps and completed marks
 * follow level numbers written in this code.
 */
#include "campaign/dungeon/RiChangFuBenPanel.h"

#include "campaign/boss/BossModel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The name is both the entry object's name and the name PanelIdFromName turns into a panel id;
// need is the level handed to DailyHooks::Passed.
struct Entry {
    const char* name;
    int need;
};
// The order matches the indices 0 to 4 passed to SetDot and SetDone. The levels are repeated as
// literals in the update methods, so a change here must be made there too.
const Entry kEntries[RiChangFuBenPanel::kEntryCount] = {
    {"SpecialFuBenPanel", 80}, {"EverydayFuBenPanel", 41}, {"BossBattlePanel", 170}, {"PVPPanel", 70}, {"YuanZhengPanel", 800},
};

} // namespace

void RiChangFuBenPanel::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("fuBenBarTrans", fuBenBarTrans);
    v.Field("PtArr", PtArr);
    v.Field("sprCompleteArr", sprCompleteArr);
}

void RiChangFuBenPanel::OnCreated() {
    plat::Component::OnCreated();
    listeners_.Add(FubenTeShuModel::kPd, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdateSpecialFuBenPt));
    listeners_.Add(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdateFuBenPt));
    // The same message also refreshes the covers, so this opcode has two handlers.
    listeners_.Add(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &RiChangFuBenPanel::ShowView));
    listeners_.Add(BossModel::kBossPd, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdateWorldBossPt));
    listeners_.Add(BossModel::kMePd, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdateWorldBossPt));
    listeners_.Add(Opcodes::RESPONSE_JJC_DATA, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdatePVPPanelPt));
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, CallBackFunctionWithObject(this, &RiChangFuBenPanel::UpdateYuanZhengPanelPt));
    for (const auto& ref : fuBenBarTrans)
        if (plat::GameObject* go = ref.Get())
            BindTap(this, go, "btnOnClick", &RiChangFuBenPanel::btnOnClick);
}

void RiChangFuBenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    plat::Component::OnDestroyed();
}

int RiChangFuBenPanel::NeedLevel(const std::string& entryName) {
    for (const Entry& e : kEntries)
        if (entryName == e.name) return e.need;
    return -1;
}

void RiChangFuBenPanel::EnterPanel() {
    // Calls the handlers directly, so the hub is filled without waiting for a message.
    ShowView();
    UpdateSpecialFuBenPt();
    UpdateFuBenPt();
    UpdateWorldBossPt();
    UpdatePVPPanelPt();
    UpdateYuanZhengPanelPt();
}

void RiChangFuBenPanel::ShowView(const EventParam&) {
    for (const auto& ref : fuBenBarTrans) SetOpenInfo(ref.Get());
}

void RiChangFuBenPanel::SetOpenInfo(plat::GameObject* entry) {
    if (!entry) return;
    plat::GameObject* cover = entry->Find("SprOpen");
    const auto id = PanelIdFromName(entry->name());
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticSystemOpenVo* rule =
        id && tables && tables->staticSystemOpenPool ? tables->staticSystemOpenPool->GetStaticDataVo(ToInt(*id)) : nullptr;
    // An entry without a rule counts as open. The comparison is strict: a rule of 80 keeps the
    // cover at 80 and lifts it at 81, while a nonzero ZhuanShen lifts every cover.
    if (!rule || DailyHooks::OpenLevel() > rule->openLevel || DailyHooks::ZhuanShen() != 0) {
        if (cover) cover->SetActive(false);
        return;
    }
    if (cover) cover->SetActive(true);
    // A locked entry shows neither a dot nor a completed mark.
    if (plat::GameObject* pt = entry->Find("Pt")) pt->SetActive(false);
    if (plat::GameObject* done = entry->Find("SprComplete")) done->SetActive(false);
    // A level the tables lack would be named by level 1's row and send the player to stage 1-1.
    const StaticGameLevelPool* levels = tables ? tables->staticGameLevelPool.get() : nullptr;
    const StaticGameLevelVo* level =
        levels && levels->HasLevel(rule->openLevel) ? levels->GetStaticDataVo(rule->openLevel) : nullptr;
    const std::vector<std::string> parts = plat::Split(level ? level->name : std::string(), "-");
    // Level names are expected in three parts: from "x-2-5" the label reads 通关2-5后解锁. A shorter
    // name is logged and leaves its missing parts blank in the label.
    if (parts.size() < 3)
        plat::Log::Error("RiChangFuBenPanel: level " + std::to_string(rule->openLevel) + " has no name of three parts");
    const std::string a = parts.size() > 1 ? parts[1] : "", b = parts.size() > 2 ? parts[2] : "";
    if (plat::GameObject* label = entry->Find("SprOpen/Label"))
        if (auto* l = label->GetComponent<plat::UILabel>()) l->SetText("通关" + a + "-" + b + "后解锁");
}

void RiChangFuBenPanel::SetDot(int index, bool on) {
    // Skips an index the prefab's array does not reach, so a shorter array loses marks instead of
    // being read past its end.
    if (index < int(PtArr.size())) ScreenKit::Show(PtArr[size_t(index)], on);
}

void RiChangFuBenPanel::SetDone(int index, bool on) {
    if (index < int(sprCompleteArr.size())) ScreenKit::Show(sprCompleteArr[size_t(index)], on);
}

void RiChangFuBenPanel::UpdateSpecialFuBenPt(const EventParam&) {
    SetDot(0, DailyHooks::RedPoint("blTeShuFuBen"));
    // Cleared first, so the mark stays off unless every condition below holds.
    SetDone(0, false);
    const FubenTeShuModel* m = DataPool::instance ? DataPool::instance->fubenTeShuModel.get() : nullptr;
    // Done means nothing is left to play or buy: all three types have at least 3 attempts bought
    // and none left. One remaining attempt in any type keeps the mark off.
    if (m && DailyHooks::Passed(80) && m->buyjgTimes >= 3 && m->buywlTimes >= 3 && m->buysqTimes >= 3 &&
        m->jgTimes <= 0 && m->wlTimes <= 0 && m->sqTimes <= 0)
        SetDone(0, true);
}

void RiChangFuBenPanel::UpdateFuBenPt(const EventParam&) {
    SetDot(1, DailyHooks::RedPoint("blFuBen"));
    SetDone(1, false);
    const FubenHuoDongModel* m = DataPool::instance ? DataPool::instance->fubenHuoDongModel.get() : nullptr;
    if (!m || !DailyHooks::Passed(41)) return;
    // A type is spent once 3 attempts are bought and none remain; 3 bought with 1 left is not.
    auto spent = [m](int t) { return m->GetBuyTimeByType(t) >= 3 && m->GetTimeByType(t) < 1; };
    // Goes by the weekday code alone, not the all-open window. Code 6 tests only type 5, code 1
    // needs all six types spent, and a code that opens nothing leaves the mark off.
    const int open = m->OpenTypeByWeek();
    if (open == 0) {
        bool all = true;
        for (int t = 1; t <= FubenHuoDongModel::kTypeCount; ++t) all = all && spent(t);
        SetDone(1, all);
    } else if (open > 0) {
        SetDone(1, spent(open));
    }
}

void RiChangFuBenPanel::UpdateWorldBossPt(const EventParam&) {
    const bool dot = DailyHooks::RedPoint("blBoss");
    SetDot(2, dot);
    // Completed is simply the absence of the dot. Below the level the mark is left as it was, not
    // cleared.
    if (DailyHooks::Passed(170)) SetDone(2, !dot);
}

void RiChangFuBenPanel::UpdatePVPPanelPt(const EventParam&) {
    SetDot(3, DailyHooks::RedPoint("blJJC"));
    SetDone(3, false);
    const int bought = DataPool::instance ? DataPool::instance->roleVo.buyJjcTimes : 0;
    // A hook that is not set counts as no attacks, which keeps the mark off.
    const int attacks = DailyHooks::hooks.jjcTodayAttackTimes ? DailyHooks::hooks.jjcTodayAttackTimes() : 0;
    // Needs both 5 bought attempts and 10 attacks made today; 5 bought with 9 attacks is not done.
    if (DailyHooks::Passed(70) && bought >= 5 && attacks >= 10) SetDone(3, true);
}

void RiChangFuBenPanel::UpdateYuanZhengPanelPt(const EventParam&) {
    const bool dot = DailyHooks::RedPoint("blMiGong");
    SetDot(4, dot);
    // Same rule as the world boss: no dot means completed, once the level is passed.
    if (DailyHooks::Passed(800)) SetDone(4, !dot);
}

void RiChangFuBenPanel::btnOnClick(plat::GameObject* entry) {
    if (!entry) return;
    const int need = NeedLevel(entry->name());
    const auto id = PanelIdFromName(entry->name());
    // An entry must be in kEntries and also name a known panel, or the tap does nothing.
    if (need < 0 || !id) return;
    // Tested against kEntries rather than the table behind the cover, so moving an unlock level
    // means changing both.
    if (DailyHooks::Passed(need)) ScreenKit::Open(*id);
}
