/*
 * Draws the row of one trial tier and turns its taps into an expand or collapse, or into a fight
 * request. Create has to supply the tier first: it restores the level last chosen there, then Show
 * compares the tier with the model's difficulty and level to grey, hide or highlight the buttons.
 * A header tap changes the panel's static NowType and raises an event on which the panel rebuilds
 * its rows, while a level tap goes out through the panel's SendFight.
 */
#include "herocraft/waxmuseum/LaXiangFuBenBar.h"

#include <algorithm>
#include <charconv>

#include "campaign/dungeon/DailyUi.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/RoleVo.h"
#include "core/localStorage.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "ui/text/AITool.h"

namespace {
// The level is the number at the start of the object's name: "4" gives 4. A name that does not
// start with a digit leaves n at 0, since from_chars writes nothing on failure.
int LevelOf(const plat::GameObject* go) {
    int n = 0;
    const std::string& name = go->name();
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}

void ShowOne(const plat::Ref<plat::GameObject>& go, bool on) { ScreenKit::Show(go, on); }
} // namespace

void LaXiangFuBenBar::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("ownWidget", ownWidget);
    v.Field("BgSprite", BgSprite);
    v.Field("txtName", txtName);
    v.Field("txtDiaoLuo", txtDiaoLuo);
    v.Field("txtNanDu", txtNanDu);
    v.Field("btnChallenge", btnChallenge);
    v.Field("groupAttack", groupAttack);
    v.Field("NanDuObjs", NanDuObjs);
    v.Field("btnAtkObjs", btnAtkObjs);
    v.Field("btnEftAtkObjs", btnEftAtkObjs);
}

void LaXiangFuBenBar::Start() {
    plat::Component::Start();
    if (plat::GameObject* header = btnChallenge.Get())
        BindTap(this, header, "BtnChangeWid", &LaXiangFuBenBar::BtnChangeWid);
    // Fight buttons are bound here and nowhere else, so a row whose attack group is missing or
    // inactive at this moment answers header taps alone.
    if (!groupAttack.Get() || !groupAttack->activeSelf()) return;
    for (auto* list : {&btnAtkObjs, &btnEftAtkObjs})
        for (const auto& ref : *list)
            if (plat::GameObject* btn = ref.Get())
                BindTap(this, btn, "BtnNanDu", &LaXiangFuBenBar::BtnNanDu);
}

std::string LaXiangFuBenBar::GetDesc(int type) {
    switch (type) {
    case 1: return "初级考验";
    case 2: return "中级考验";
    case 3: return "高级考验";
    default: return "";
    }
}

std::string LaXiangFuBenBar::GetReward(int type) {
    switch (type) {
    case 1: return "100-300";
    case 2: return "400-900";
    case 3: return "1000-1600";
    default: return "";
    }
}

std::string LaXiangFuBenBar::GetSpriteName(int type) {
    switch (type) {
    case 1: return "laxiangtiaozhan (3)";
    case 2: return "laxiangtiaozhan (11)";
    case 3: return "laxiangtiaozhan (10)";
    default: return "";
    }
}

// Role "42" and tier 2 give "42#laxiangnandu#2". Without a role the key starts at the first "#".
// BtnNanDu writes under this key and Create reads it back, so both must build it here.
std::string LaXiangFuBenBar::NanDuKey(int type) {
    const RoleVo* role = LaXiangTables::Role();
    return (role ? role->roleId : std::string()) + "#laxiangnandu#" + std::to_string(type);
}

void LaXiangFuBenBar::Create(int type) {
    fubenType = type;
    const std::string kept = localStorage::getItem(NanDuKey(type));
    int n = 0;
    // An absent or unparsable entry leaves nowNanDu as it was, which is 1 on a new row.
    if (!kept.empty() && std::from_chars(kept.data(), kept.data() + kept.size(), n).ec == std::errc()) nowNanDu = n;
    Show();
}

void LaXiangFuBenBar::Show() {
    ScreenKit::Text(txtName, GetDesc(fubenType));
    ScreenKit::Text(txtDiaoLuo, GetReward(fubenType));
    if (plat::UISprite* bg = BgSprite.Get()) bg->SetSpriteName(GetSpriteName(fubenType));
    ScreenKit::Text(txtNanDu, "难度" + std::to_string(nowNanDu));
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    // The tier is still locked. The shorter height matters to the panel, which reads it after
    // Create to place the next row.
    if (m->difficulty < fubenType) {
        AITool::SetImgGrey(btnChallenge.Get(), true);
        ShowOne(groupAttack, false);
        if (plat::Widget* w = ownWidget.Get()) w->SetHeight(180);
        return;
    }
    AITool::SetImgGrey(btnChallenge.Get(), false);
    // The three lists are indexed together, so the shortest one sets the limit.
    const size_t n = std::min({NanDuObjs.size(), btnAtkObjs.size(), btnEftAtkObjs.size()});
    for (size_t k = 0; k < n; ++k) {
        const int a = int(k) + 1;
        // With difficulty 2 and level 3, tier 1 is fully open with plain buttons. In tier 2 levels
        // 1 to 3 are coloured, level 3 swaps its plain button for the effect one, and levels from
        // 4 up are grey.
        if (fubenType < m->difficulty) {
            AITool::SetImgGrey(NanDuObjs[k].Get(), false);
            ShowOne(btnAtkObjs[k], true);
            ShowOne(btnEftAtkObjs[k], false);
        } else {
            AITool::SetImgGrey(NanDuObjs[k].Get(), a > m->level);
            ShowOne(btnAtkObjs[k], a != m->level);
            ShowOne(btnEftAtkObjs[k], a == m->level);
        }
    }
    // The last tier cleared: its top level stays marked as the one to fight.
    if (fubenType < m->difficulty && fubenType == 3 && btnAtkObjs.size() == 6 && btnEftAtkObjs.size() == 6) {
        // Index 5 is level 6. The loop has just shown its plain button, so the pair is swapped
        // afterwards.
        ShowOne(btnAtkObjs[5], false);
        ShowOne(btnEftAtkObjs[5], true);
    }
}

void LaXiangFuBenBar::BtnChangeWid(plat::GameObject*) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    if (m->difficulty < fubenType) {
        ScreenKit::Tip("难度未开启");
        return;
    }
    // Tapping the expanded tier again stores -1, which matches no tier, so the rebuild leaves the
    // rows collapsed. NowType must change before the event, because the panel's Show reads it to
    // pick each row's template.
    LaXiangFuBenPanel::NowType = LaXiangFuBenPanel::NowType == fubenType ? -1 : fubenType;
    if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::UpdateAchievement, EventParam(fubenType));
}

void LaXiangFuBenBar::BtnNanDu(plat::GameObject* go) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m || !go) return;
    const int a = LevelOf(go);
    // The level limit applies in the tier now being worked on; lower tiers are already cleared.
    if (fubenType == m->difficulty && m->level < a) {
        ScreenKit::Tip("难度未开放");
        return;
    }
    if (m->canAttackTime <= 0) {
        ScreenKit::Tip("挑战次数已用完");
        return;
    }
    // One fight per row object: the flag is not reset here, and a rebuilt row starts with it
    // false. Refused taps return earlier and leave it unset.
    if (clicked) return;
    nowNanDu = a;
    ScreenKit::Sound("18_Challenge");
    LaXiangFuBenPanel::SendFight(fubenType, a);
    localStorage::setItem(NanDuKey(fubenType), std::to_string(a));
    clicked = true;
    // Named by the level of this tap (the label still shows the one chosen before).
    const std::string label = GetDesc(fubenType) + "难度" + std::to_string(a);
    DailyUi::QuestStart(label, "蜡像副本", label);
}
