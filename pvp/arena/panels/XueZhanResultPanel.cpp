/*
 * Turns a battle record into the result screen and reports back when that screen goes away. Create
 * copies the record, settles which kind of battle it was and calls Show, which fills the widgets
 * from the record, DataPool and the arena screen's static fields. With automatic continue on, Show
 * also starts the countdown that Update runs down to the closing. OnDestroyed raises the event, so
 * it goes out whether the countdown or something else closed the panel.
 */
#include "pvp/arena/panels/XueZhanResultPanel.h"

#include <cmath>

#include "battle/record/BattleModel.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/SaturatingAdd.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "ui/panels/args/BossBattleDamageArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const plat::Color kWinTop = plat::Color::FromBytes(255, 199, 89);
const plat::Color kWinBottom = plat::Color::FromBytes(255, 241, 183);
const plat::Color kLoseTop = plat::Color::FromBytes(156, 142, 192);
const plat::Color kLoseBottom = plat::Color::FromBytes(183, 206, 227);

float GameTime() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.f;
}

// Accepts digits with an optional leading minus. The cap of 18 characters keeps the value inside
// int64_t, so stoll cannot throw; on failure out keeps its old value.
bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty() || s.size() > 18) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = std::stoll(s);
    return true;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is pushed too. Empty pieces
    // are kept: "a#" gives "a" and an empty string.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

} // namespace

std::string XueZhanResultPanel::JiFenText(int32_t jifen, int32_t before) {
    // Subtracted in 64 bits because the difference of two int32_t values can overflow. to_string
    // brings its own minus, so the plus is added just for gains and zero: 812 after 800 reads
    // "812(+12)", an unchanged 800 reads "800(+0)".
    const int64_t change = int64_t(jifen) - before;
    return std::to_string(jifen) + (change >= 0 ? "(+" : "(") + std::to_string(change) + ")";
}

// Maps a round to what its winner moves on to, not to the round itself: 32 gives the round of 16,
// and 2, the final, gives the title.
std::string XueZhanResultPanel::StageName(int32_t t) {
    switch (t) {
    case 32: return "16强赛";
    case 16: return "8强赛";
    case 8: return "4强赛";
    case 4: return "半决赛";
    case 2: return "总冠军";
    default: return {};
    }
}

// Entries are split by '#' and their fields by '|' into kind, id and count. "1|0|50#4|0|20#1|0|5"
// gives jinBi 55 and jjb 20; entries of other kinds must still parse but add nothing.
XueZhanResultPanel::Coins XueZhanResultPanel::SumDrops(const std::string& drops) {
    Coins c;
    if (drops.empty()) return c;
    for (const std::string& entry : Split(drops, '#')) {
        const std::vector<std::string> parts = Split(entry, '|');
        int64_t kind = 0, id = 0, count = 0;
        // The id plays no part in the sums, yet an entry whose id is not a number is skipped
        // whole. The empty entry left by a trailing '#' is skipped without a log line.
        if (parts.size() < 3 || !ParseInt(parts[0], kind) || !ParseInt(parts[1], id) || !ParseInt(parts[2], count)) {
            if (!entry.empty()) plat::Log::Error("XueZhanResultPanel: drop entry skipped: " + entry);
            continue;
        }
        // 64-bit counts from the text: their sum holds at the end instead of wrapping.
        if (kind == 1) c.jinBi = SaturatingAdd(c.jinBi, count);
        else if (kind == 4) c.jjb = SaturatingAdd(c.jjb, count);
    }
    return c;
}

void XueZhanResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("icon1", icon1);
    v.Field("icon2", icon2);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtResult1", txtResult1);
    v.Field("txtResult2", txtResult2);
    v.Field("txtWord", txtWord);
    v.Field("txtWordRight", txtWordRight);
    v.Field("txtLabel32", txtLabel32);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtTime", txtTime);
    v.Field("txtJinBi", txtJinBi);
    v.Field("txtJJB", txtJJB);
    v.Field("imgCountDown", imgCountDown);
    v.Field("rewardGroup", rewardGroup);
    v.Field("group32", group32);
    v.Field("btnInfo", btnInfo);
}

void XueZhanResultPanel::Start() {
    if (plat::GameObject* go = btnInfo.Get()) BindClick(go, "BtnClick", &XueZhanResultPanel::BtnClick);
}

void XueZhanResultPanel::Create(const BattleModel& record) {
    // May be stale or 0 when the record is not a race. In the 0 case type becomes -1, so Show
    // still takes the knockout branch, with an empty stage name, instead of showing race rewards.
    type = XueZhanJJCPanel::NowBattleType;
    battleModel = std::make_shared<BattleModel>(record);
    // The record tells which kind of battle this was; the stage reads the round last asked for.
    if (record.battleType == 11) type = 0;
    else if (type == 0) type = -1;
    Show();
}

void XueZhanResultPanel::ShowInfo(const std::vector<BattleHero>& heroes) {
    role = heroes;
    // Hidden for an empty list, although BtnClick can also build its list from the record.
    ScreenKit::Show(btnInfo, !role.empty());
}

void XueZhanResultPanel::Show() {
    Dispatch("Show", [&] {
        const DataPool* pool = DataPool::instance;
        const BattleModel* rec = battleModel.get();
        // Needs the record, so Create sets battleModel before it calls Show.
        if (!pool || !rec) return;
        if (imgCountDown) imgCountDown->gameObject()->SetActive(false);
        if (pool->xuezhanAutoBattle) {
            if (imgCountDown) imgCountDown->gameObject()->SetActive(true);
            ifUpdate = true;
            // Update measures the three seconds from this moment, so running Show again starts
            // them over.
            tm = GameTime();
            ScreenKit::Text(imgCountDown, "3");
        }
        // The attacker owns the widgets numbered 1 and the defender those numbered 2. Any winCamp
        // other than 1 counts as a win for the defender.
        const bool attackerWon = rec->winCamp == 1;
        if (attackerWon) ScreenKit::Sound("33_VictoryAndSettlement");
        AITool::SetImgGrey(icon1 ? icon1->gameObject() : nullptr, !attackerWon);
        AITool::SetImgGrey(icon2 ? icon2->gameObject() : nullptr, attackerWon);
        const std::string& winner = attackerWon ? rec->attacker.roleName : rec->defencer.roleName;
        const plat::Ref<plat::UILabel>& winnerName = attackerWon ? txtName1 : txtName2;
        // The winner's name takes the colour of that side's name label, so it matches the side it
        // belongs to.
        if (txtWord && winnerName) txtWord->SetColor(winnerName->color());
        ScreenKit::Text(txtResult1, attackerWon ? "WIN" : "LOSE");
        ScreenKit::Text(txtResult2, attackerWon ? "LOSE" : "WIN");
        plat::UILabel* won = (attackerWon ? txtResult1 : txtResult2).Get();
        plat::UILabel* lost = (attackerWon ? txtResult2 : txtResult1).Get();
        if (won) won->SetGradient(kWinTop, kWinBottom);
        if (lost) lost->SetGradient(kLoseTop, kLoseBottom);

        if (type != 0) {
            ScreenKit::Show(rewardGroup, false);
            ScreenKit::Show(group32, true);
            if (plat::GameObject* b = btnInfo.Get()) b->SetLocalPosition({0, -137, 0});
            const std::string stage = StageName(type);
            if (stage.empty())
                plat::Log::Error("XueZhanResultPanel: knockout replay of unknown round " + std::to_string(type) +
                                 "; stage left empty");
            ScreenKit::Text(txtLabel32, stage);
            if (plat::UILabel* w = txtWord.Get()) {
                w->SetSupportEncoding(false); // a player's name, never colour markup
                w->SetText(winner);
            }
            // The verb has to fit the stage text before it: the title of round 2 is won, the other
            // stages are entered.
            ScreenKit::Text(txtWordRight, type == 2 ? "获得" : "进入");
        } else {
            ScreenKit::Show(rewardGroup, true);
            ScreenKit::Show(group32, false);
            if (plat::GameObject* b = btnInfo.Get()) b->SetLocalPosition({179, -137, 0});
        }
        for (const auto* l : {&txtName1, &txtName2})
            if (plat::UILabel* label = l->Get()) label->SetSupportEncoding(false);
        ScreenKit::Text(txtName1, rec->attacker.roleName);
        ScreenKit::Text(txtName2, rec->defencer.roleName);
        XueZhanUi::Head(icon1.Get(), rec->attacker.templateId);
        XueZhanUi::Head(icon2.Get(), rec->defencer.templateId);

        const XueZhanModel* m = pool->xueZhanModel.get();
        // lastJiFen dates from when the battle was asked for, so the bracketed change covers this
        // battle only if the model already holds the new points. Without a model the points count
        // as 0.
        const int32_t jifen = m ? m->jifen : 0;
        ScreenKit::Text(txtJiFen, JiFenText(jifen, XueZhanJJCPanel::lastJiFen));
        ScreenKit::Text(txtTime, std::to_string(m ? m->battleTime : 0) + "/10");
        dropReward = pool->tipData.param2;
        const Coins c = SumDrops(dropReward);
        ScreenKit::Text(txtJinBi, std::to_string(c.jinBi));
        ScreenKit::Text(txtJJB, std::to_string(c.jjb));
    });
}

void XueZhanResultPanel::Update() {
    if (!ifUpdate) return;
    const float now = GameTime();
    if (now - tm < 3.f) {
        // Rounds down the time left: 1.2 s after the start, floor(1.8) shows 1.
        ScreenKit::Text(imgCountDown, std::to_string(int(std::floor(tm + 3.f - now))));
        return;
    }
    ScreenKit::Text(imgCountDown, "0");
    // Cleared before the close is asked for, so further updates return at the top and do not ask
    // again.
    ifUpdate = false;
    ScreenKit::Close(PANEL_ID::XueZhanResultPanel);
}

void XueZhanResultPanel::BtnClick(plat::GameObject* obj) {
    if (!obj || obj->name() != "btnInfo") return;
    // A copy, so the fallback below, attackers first and then defenders, leaves role as ShowInfo
    // set it.
    std::vector<BattleHero> all = role;
    if (all.empty() && battleModel) {
        all = battleModel->attacker.heros;
        all.insert(all.end(), battleModel->defencer.heros.begin(), battleModel->defencer.heros.end());
    }
    ScreenKit::Open(BossBattleDamageArgs{std::move(all)});
}

void XueZhanResultPanel::OnDestroyed() {
    // raised_ keeps the event to one per panel, even if this runs again.
    if (!raised_) {
        raised_ = true;
        // The replay is closed before the event goes out, and the base teardown comes last, after
        // gameObject() has been passed along.
        ScreenKit::Close(PANEL_ID::BattlePanel2);
        ArenaUi::Raise(GameEventTypeDefine::XueZhanAutoBattle, plat::ObjRef(gameObject()));
    }
    BasePanel::OnDestroyed();
}
