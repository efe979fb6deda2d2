/*
 * Draws one attribute talent and shows a raise ahead of the server's answer. A press passes the
 * checks of BtnClick, RaiseOne or RaiseMany sends the requests, Spend takes the points from the
 * shared model, and StartUpdate shows the new level and prepares the count-up that Update carries
 * on frame by frame. The press areas go off in Spend and come back in OnTianFu or OnResult.
 * skillLevel is the level on show and may run ahead of the owned level in the model; OnTianFu
 * compares the two and redraws when they differ.
 */
#include "herocraft/talent/TianFuShuXingCell.h"

#include <cmath>
#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/talent/TianFuUi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"
#include "ui/widgets/TweenController.h"

namespace {
// All three run from the raise: the count-up starts at 0.3 and lasts 1, so it ends near 1.3, after
// eft is hidden at 1.0 and before the burst goes at 1.5.
constexpr float kCountUpDelay = 0.3f;
constexpr float kEftTime = 1.0f;
constexpr float kBurstTime = 1.5f;

// The level is passed less one because level 1 carries the start value with no growth yet, the
// same rule StartUpdate counts by. Level 0 or a missing row gives an empty text.
std::string Bonus(const StaticHeroTianFuVo* row, int32_t level) {
    return row && level >= 1 ? AITool::GetStaticAttribute(row->skillAttributes, level - 1) : std::string();
}
} // namespace

bool TianFuShuXingCell::Locked100(int32_t id) {
    return id == 100026 || id == 200032 || id == 300029 || id == 400026 || id == 400027;
}

// Either condition is enough: level 5 with one rebirth is open, level 99 with none is not.
bool TianFuShuXingCell::Opened() { return TianFuTables::ZhuanShenCount() >= 1 || TianFuTables::RoleLevel() > 99; }

// The cost at a level is the price of leaving it. From level 195 with role level 198, 10 points
// and a cost of 4 each, two levels fit for a total of 8; the third would need 12, so the loop ends
// there.
int32_t TianFuShuXingCell::CountLevels(const StaticHeroTianFuVo& row, int32_t level, int32_t roleLevel,
                                       int64_t points, int64_t& total) {
    int32_t n = 0;
    total = 0;
    while (level + n < roleLevel && level + n < kMaxLevel && n < 10) {
        const int32_t* cost = TianFuTables::Cost(row, level + n);
        // The sum is made in 64 bits, so adding up costs cannot overflow before it is compared
        // with the points.
        if (!cost || points < total + *cost) break;
        ++n;
        total += *cost;
    }
    return n;
}

// Callers have to test the pointer and not the amount: a cost of 0 is still a raise that was sent.
// The pointer leads into the static cost table.
const int32_t* TianFuShuXingCell::RaiseOne(const StaticHeroTianFuVo& row, int32_t level, int32_t points) {
    const int32_t* cost = TianFuTables::Cost(row, level);
    if (!cost) {
        plat::Log::Error("TianFu: no cost row for talent " + std::to_string(row.id) + " at level " + std::to_string(level));
        return nullptr;
    }
    if (points < *cost) {
        ScreenKit::Tip("天赋点不足");
        return nullptr;
    }
    ScreenKit::Sound("11_TianFuOpenLevelUp");
    TianFuPacket pkt(row.id, TianFuPacket::OPERATE_LEVELUP);
    ScreenKit::Send(pkt);
    return cost;
}

int32_t TianFuShuXingCell::RaiseMany(const StaticHeroTianFuVo& row, int32_t level, int32_t roleLevel, int32_t points,
                                     int64_t& total) {
    ScreenKit::Sound("11_TianFuOpenLevelUp");
    const int32_t n = CountLevels(row, level, roleLevel, points, total);
    // OPERATE_LEVELUP raises a single level, so three levels take three requests.
    for (int32_t i = 0; i < n; ++i) {
        TianFuPacket pkt(row.id, TianFuPacket::OPERATE_LEVELUP);
        ScreenKit::Send(pkt);
    }
    return n;
}

void TianFuShuXingCell::Fields(plat::FieldVisitor& v) {
    v.Field("nowId", nowId);
    v.Field("boxLevelUp", boxLevelUp);
    v.Field("boxMax", boxMax);
    v.Field("levelUpTip", levelUpTip);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnMax", btnMax);
    v.Field("eft", eft);
    v.Field("EftGroup", EftGroup);
    v.Field("txtAdd", txtAdd);
    v.Field("txtLevel", txtLevel);
    v.Field("txtPrice", txtPrice);
    v.Field("tcForward", tcForward);
    v.Field("tcReverse", tcReverse);
    v.Field("twBar", twBar);
}

void TianFuShuXingCell::Start() {
    ScreenKit::Show(eft, false);
    for (auto* b : {&btnLevelUp, &btnMax})
        if (plat::GameObject* go = b->Get()) {
            BindTap(this, go, "BtnClick", &TianFuShuXingCell::BtnClick);
        }
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &TianFuShuXingCell::OnTianFu));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &TianFuShuXingCell::OnResult));
    ShowView();
    // The baseline OnTianFu compares with. Until it is set, the large default keeps ordinary point
    // counts from looking like a rise.
    nowTianFuDian = TianFuTables::Points();
}

void TianFuShuXingCell::RefreshLook() {
    TianFuUi::Lock(gameObject(), !Opened(), grey_);
    const TianFuModel* m = TianFuTables::Model();
    const TianFuVo* vo = m ? m->GetTianFuVo(nowId) : nullptr;
    // Marks a talent that has caught up with the role level and cannot go higher for now. A talent
    // that is not owned gets no mark, even at role level 0.
    ScreenKit::Show(levelUpTip, vo && vo->skillLevel == TianFuTables::RoleLevel());
}

// Switches both buttons together, since a raise begun with one also has to hold back the other.
void TianFuShuXingCell::SetBoxes(bool on) {
    for (auto* b : {&boxLevelUp, &boxMax})
        if (plat::BoxCollider* c = b->Get()) c->SetEnabled(on);
}

void TianFuShuXingCell::ShowView(const EventParam&) {
    // Stops a count-up still running; otherwise Update would write over the bonus text set below
    // on the next frame.
    ifUpdate = false;
    ScreenKit::Show(twBar, false);
    for (auto* tc : {&tcForward, &tcReverse})
        if (TweenController* c = tc->Get()) c->ResetToBeginning();
    // The row may be null: the bonus is then empty, the price 0, and BtnClick turns presses away.
    staticTianFuVo = TianFuTables::TianFu(nowId);
    if (!staticTianFuVo) plat::Log::Error("TianFuShuXingCell: no talent row " + std::to_string(nowId));
    skillLevel = TianFuTables::OwnedLevel(nowId);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(skillLevel));
    ScreenKit::Text(txtAdd, Bonus(staticTianFuVo, skillLevel));
    const int32_t* cost = staticTianFuVo ? TianFuTables::Cost(*staticTianFuVo, skillLevel) : nullptr;
    ScreenKit::Text(txtPrice, std::to_string(cost ? *cost : 0));
    RefreshLook();
}

void TianFuShuXingCell::OnTianFu(const EventParam&) {
    SetBoxes(true);
    // Points that rose (bought, or returned by a reset) and a level the server did not take
    // both need the cell drawn anew; a raise it took is already on show.
    const int32_t points = TianFuTables::Points();
    // Suppose the baseline is 50 and a raise to level 12 cost 10. The message brings 40 points and
    // level 12, so nothing is redrawn and the count-up goes on. With 40 as the new baseline, a
    // bought point makes 41 and redraws.
    if (nowTianFuDian < points || TianFuTables::OwnedLevel(nowId) != skillLevel) ShowView();
    nowTianFuDian = points;
}

// A refused raise answers with pd 1004 alone; the buttons take presses again.
void TianFuShuXingCell::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // The event is not tied to one kind of request, so the request id picks out the answers to
    // talent packets.
    if (pool && pool->tipData.requestId == TianFuPacket::kPktId) SetBoxes(true);
}

void TianFuShuXingCell::BtnClick(plat::GameObject* btn) {
    TianFuModel* m = TianFuTables::Model();
    if (!btn || !m || !staticTianFuVo) return;
    // Read from the model, which learns of a new level by message only, although Spend lowers its
    // points at once.
    const int32_t level = TianFuTables::OwnedLevel(nowId);
    const int32_t roleLevel = TianFuTables::RoleLevel();
    const bool reborn = TianFuTables::ZhuanShenCount() >= 1;
    if (btn == btnLevelUp.Get()) {
        if (Locked100(nowId) && !reborn && roleLevel < 100) return ScreenKit::Tip("主角等级达到100级开启");
        // The cap is tested before the role level, so a talent at 200 under a role of level 200
        // gets the tip about the cap.
        if (level > kMaxLevel - 1) return ScreenKit::Tip("属性天赋等级不能高于200级");
        if (level >= roleLevel) return ScreenKit::Tip("属性天赋等级不可高于主角等级");
        if (const int32_t* cost = RaiseOne(*staticTianFuVo, level, m->hadTianFuDianShu)) Spend(1, *cost);
    } else if (btn == btnMax.Get()) {
        // The ten-level raise has this gate for every talent, while the single raise has it just
        // for the ids in Locked100.
        if (!reborn && roleLevel <= 99) return ScreenKit::Tip("主角等级达到100级开启");
        if (level >= kMaxLevel) return ScreenKit::Tip("属性天赋等级不能高于200级");
        int64_t total = 0;
        // No tip for a talent at the role level here: CountLevels then answers 0 and nothing is
        // sent or spent.
        if (const int32_t n = RaiseMany(*staticTianFuVo, level, roleLevel, m->hadTianFuDianShu, total)) Spend(n, total);
    }
}

void TianFuShuXingCell::Spend(int32_t levels, int64_t total) {
    // Lowers the shared points before the answer, so that later checks see what is left; the next
    // talent message replaces the value. CountLevels kept the total within the int32 points, so
    // the cast fits.
    if (TianFuModel* m = TianFuTables::Model()) m->hadTianFuDianShu -= int32_t(total);
    // Must come before StartUpdate moves skillLevel: this is the bonus of the old level, which
    // stays on show until the count-up begins.
    ScreenKit::Text(txtAdd, Bonus(staticTianFuVo, skillLevel));
    SetBoxes(false);
    StartUpdate(levels);
    AddOnesEft();
}

void TianFuShuXingCell::StartUpdate(int32_t levels) {
    RefreshLook();
    ScreenKit::Show(twBar, true);
    ScreenKit::Show(eft, true);
    if (plat::Tween* t = twBar.Get()) t->ResetToBeginning();
    for (auto* tc : {&tcForward, &tcReverse})
        if (TweenController* c = tc->Get()) c->ResetToBeginning();
    const int32_t old = skillLevel;
    float s = 0, g = 0;
    if (staticTianFuVo && !staticTianFuVo->skillAttributes.empty()) {
        s = staticTianFuVo->skillAttributes.front().startValue;
        g = staticTianFuVo->skillAttributes.front().growValue;
    }
    skillLevel = old + levels;
    // With start 10 and growth 5, going from level 3 by 2 counts from 10 + 5 * 2 = 20 up by 10 to
    // 30, the value of level 5. From level 0 by 1 it counts from 5 to 10. Only the first attribute
    // is counted.
    nowValue = int32_t(s + g * float(old - 1));
    addValue = int32_t(g * float(levels));
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(skillLevel));
    for (auto* tc : {&tcForward, &tcReverse})
        if (TweenController* c = tc->Get()) c->PlayForward();
    if (plat::Tween* t = twBar.Get()) t->PlayForward();
    plat::Ref<TianFuShuXingCell> me(this);
    ScreenKit::After(kCountUpDelay, plat::ObjRef(this), [me] {
        if (TianFuShuXingCell* c = me.Get()) {
            // Taken when the count-up begins and not at the press, so the elapsed time in Update
            // starts near 0.
            c->nowTm = GameTimeNow();
            c->ifUpdate = true;
        }
    });
    ScreenKit::After(kEftTime, plat::ObjRef(this), [me] {
        if (TianFuShuXingCell* c = me.Get()) ScreenKit::Show(c->eft, false);
    });
}

void TianFuShuXingCell::Update() {
    if (!ifUpdate) return;
    const std::string name =
        staticTianFuVo && !staticTianFuVo->skillAttributes.empty()
            ? AITool::GetAttributeDesc(staticTianFuVo->skillAttributes.front().type) : std::string();
    const float t = GameTimeNow() - nowTm;
    if (t < 1) {
        // Halfway from 20 to 30 this shows floor(0.5 * 10 + 20) = 25.
        ScreenKit::Text(txtAdd, name + "+" + std::to_string(int64_t(std::floor(t * float(addValue) + float(nowValue)))));
    } else {
        ifUpdate = false;
        // Writes the exact end value, as the last frame before the full time usually falls short
        // of it.
        ScreenKit::Text(txtAdd, name + "+" + std::to_string(nowValue + addValue));
    }
}

// Each raise gets a burst of its own with its own timer. If the burst is gone before the timer
// fires, the reference gives null and nothing is destroyed.
void TianFuShuXingCell::AddOnesEft() {
    plat::GameObject* eftGo = PanelLoader::Instantiate("Effects/tianfushuxing/tianfushuxing", EftGroup.Get());
    if (!eftGo) return;
    eftGo->SetLocalPosition({0, 82, 0});
    eftGo->SetLocalScale({1, 1, 1});
    plat::ObjRef ref(eftGo);
    ScreenKit::After(kBurstTime, ref, [ref] {
        if (auto* o = dynamic_cast<plat::GameObject*>(ref.Get())) o->runtime()->Destroy(o);
    });
}
