/*
 * Decides which growth buttons a hero has, which are grey, and what each opens. Create stores the
 * hero, its table row and the sysId, registers taps and events once and calls ShowView, which the
 * two server events also run again. ShowView shows either the main role's group or the hero's
 * group and centres the visible top buttons. BtnClick checks its own conditions at the moment of
 * the tap, so a grey button can still answer with a tip. Several thresholds therefore stand in
 * both methods and have to be changed together.
 */
#include "hero/screen/HeroPanelTiShengComponent.h"

#include <optional>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroJinJieArgs.h"
#include "ui/panels/args/JueXingArgs.h"
#include "ui/panels/args/ShenQiListArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// An unset reference counts as not shown, which lets CentreRow skip it without a test of its own.
bool Shown(plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
// Only the colour changes. The button stays tappable, and BtnClick decides whether it opens a
// panel or explains why not.
void White(plat::Ref<plat::GameObject>& go, bool white) {
    if (plat::GameObject* g = go.Get()) AITool::SetImgGrey(g, !white);
}

// Collects the visible buttons in list order and centres them as one row, so hidden ones leave no
// gap. It reads the current active state, so the Show calls for the row must come first.
void CentreRow(plat::Widget* container, std::initializer_list<plat::Ref<plat::GameObject>*> row) {
    if (!container) return;
    std::vector<plat::Widget*> shown;
    for (auto* b : row)
        if (Shown(*b))
            if (auto* w = b->Get()->GetComponent<plat::Widget>()) shown.push_back(w);
    UITool::SetWidgetCenter(container, shown, true, 0);
}

} // namespace

// Visits the template references; the hero, row, sysId and guard flags are state that Create sets.
void HeroPanelTiShengComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("groupHero", groupHero);
    v.Field("groupMain", groupMain);
    v.Field("topBtnContainerHero", topBtnContainerHero);
    v.Field("topBtnContainerMain", topBtnContainerMain);
    v.Field("btnZhuZhan", btnZhuZhan);
    v.Field("btnChaiFen", btnChaiFen);
    v.Field("btnJueXing", btnJueXing);
    v.Field("btnShenQi", btnShenQi);
    v.Field("btnJinJie", btnJinJie);
    v.Field("btnJiBan", btnJiBan);
    v.Field("btnYaoJi", btnYaoJi);
    v.Field("btnZhuZhanMain", btnZhuZhanMain);
    v.Field("btnShenQiMain", btnShenQiMain);
    v.Field("btnZhuanSheng", btnZhuanSheng);
    v.Field("btnLeYuan", btnLeYuan);
    v.Field("btnYaoJiMain", btnYaoJiMain);
    v.Field("btnChengHao", btnChengHao);
    v.Field("btnChengJiu", btnChengJiu);
    v.Field("zhuZhanPt", zhuZhanPt);
    v.Field("jueXingPt", jueXingPt);
    v.Field("shenQiHeroPt", shenQiHeroPt);
    v.Field("jinJiePt", jinJiePt);
    v.Field("jiBanPt", jiBanPt);
    v.Field("danYaoHeroPt", danYaoHeroPt);
    v.Field("zhuZhanMainPt", zhuZhanMainPt);
    v.Field("shenQiMainPt", shenQiMainPt);
    v.Field("zhuanShengPt", zhuanShengPt);
    v.Field("leYuanPt", leYuanPt);
    v.Field("danYaoMainPt", danYaoMainPt);
}

// Runs again for each hero shown, so the hero and row are replaced each time while taps and
// listeners are added once. A null hero or row is logged and the former content stays. The id is
// kept for the panel that btnJinJie opens.
void HeroPanelTiShengComponent::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row, int id) {
    if (!hero || !row) {
        plat::Log::Error("HeroPanelTiShengComponent.Create without a hero or its row");
        return;
    }
    nowHero = std::move(hero);
    staticHero = row;
    sysId = id;
    // Without this guard a second Create would bind the taps again.
    if (!bound_) {
        bound_ = true;
        for (auto* b : {&btnZhuZhan, &btnChaiFen, &btnJueXing, &btnShenQi, &btnJinJie, &btnJiBan, &btnYaoJi,
                        &btnZhuZhanMain, &btnShenQiMain, &btnZhuanSheng, &btnLeYuan, &btnYaoJiMain, &btnChengHao,
                        &btnChengJiu})
            if (plat::GameObject* go = b->Get())
                BindTap(this, go, "BtnClick", &HeroPanelTiShengComponent::BtnClick);
    }
    // listening_ is set only when an EventCenter exists, so a later Create can still register.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanelTiShengComponent::OnRedraw));
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelTiShengComponent::OnRedraw));
    }
    ShowView();
}

// Mirrors the registration in Create: both lists must name the same events and handler, or a
// callback to this destroyed component would remain.
void HeroPanelTiShengComponent::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanelTiShengComponent::OnRedraw));
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelTiShengComponent::OnRedraw));
    }
    listening_ = false;
    Component::OnDestroyed();
}

// The event's data is not used; ShowView reads the current state from the model and the hooks.
void HeroPanelTiShengComponent::OnRedraw(const EventParam&) { ShowView(); }

// Recomputes every button's state from the hero, its row and the role's progress, so it can be run
// at any time after Create.
void HeroPanelTiShengComponent::ShowView() {
    if (!nowHero || !staticHero) return;
    // Takes the model's current record for the same index. If the model holds none, the record
    // given to Create stays in use.
    if (DataPool* pool = DataPool::instance; pool && pool->heroModel)
        if (auto fresh = pool->heroModel->GetHero(nowHero->index)) nowHero = fresh;
    const int zs = HeroAttrHooks::ZhuanShen();
    // Shared by both ShenQi buttons: coloured from level 1001, or at any level once ZhuanShen is
    // at least 1.
    const bool shenQiWhite = HeroAttrHooks::GuaJiLevel() > 1000 || zs >= 1;
    const bool main = nowHero->isMainRole;
    ScreenKit::Show(groupMain, main);
    ScreenKit::Show(groupHero, !main);
    if (main) {
        // Shown one step before it can be used: at ZhuanShen 2 the button is there but grey, at 3
        // it is coloured.
        ScreenKit::Show(btnZhuZhanMain, zs >= 2);
        White(btnZhuZhanMain, zs >= 3);
        White(btnShenQiMain, shenQiWhite);
        // Without a DataPool the level counts as 0, which keeps btnZhuanSheng grey. Level 139 is
        // grey and 140 coloured, the same limit BtnClick uses.
        const int roleLevel = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        White(btnZhuanSheng, roleLevel >= 140);
        // The same staging as btnZhuZhanMain: visible and grey at 10, coloured from 11.
        ScreenKit::Show(btnLeYuan, zs >= 10);
        White(btnLeYuan, zs >= 11);
        // Comes after the Show calls above, because the row is made from the buttons that are
        // active now.
        CentreRow(topBtnContainerMain.Get(), {&btnZhuZhanMain, &btnShenQiMain, &btnZhuanSheng, &btnLeYuan});
        return;
    }
    const StaticHeroVo& row = *staticHero;
    const bool awakened = HeroAttrHooks::IsJueXing(row.templeteId);
    // Both btnZhuZhan and btnChaiFen need ZhuanShen 2 and a row colour of at least 6; a colour 5
    // hero sees neither.
    const bool assist = zs >= 2 && row.color >= 6;
    ScreenKit::Show(btnZhuZhan, assist);
    // Needs this hero's own awakening as well as ZhuanShen 3, while btnChaiFen below needs just
    // the latter to be coloured.
    White(btnZhuZhan, zs >= 3 && awakened);
    ScreenKit::Show(btnChaiFen, assist);
    White(btnChaiFen, zs >= 3);
    // Shown only for a hero that has an entry in the JueXing table.
    ScreenKit::Show(btnJueXing, zs >= 2 && HeroTables::JueXing(row.templeteId));
    const bool artifact = HeroTables::ShenQi(row.templeteId) != nullptr;
    ScreenKit::Show(btnShenQi, artifact);
    if (artifact) White(btnShenQi, shenQiWhite);
    // btnJiBan is not part of this row. At ZhuanShen 2, a colour 6 hero with a ShenQi row but no
    // JueXing entry gets three centred buttons: btnZhuZhan, btnChaiFen and btnShenQi.
    CentreRow(topBtnContainerHero.Get(), {&btnZhuZhan, &btnChaiFen, &btnJueXing, &btnShenQi});
    ScreenKit::Show(btnJiBan, row.color > 2);
}

// A branch either opens a panel with arguments itself, or sets opens or tip, which the end of the
// method acts on. Heroes and the main role share this handler, as their buttons are different
// objects.
void HeroPanelTiShengComponent::BtnClick(plat::GameObject* btn) {
    if (!btn || !nowHero || !staticHero) return;
    const StaticHeroVo& row = *staticHero;
    const int zs = HeroAttrHooks::ZhuanShen();
    // btn was checked for null above, so an unset reference cannot match.
    auto is = [btn](plat::Ref<plat::GameObject>& r) { return r.Get() == btn; };
    // The panels below belong to other features; they fill themselves from the shown hero
    // (UIDataModel) when they land.
    if (is(btnJinJie)) {
        ScreenKit::Open(HeroJinJieArgs{nowHero, sysId});
        return;
    }
    // What the button opens, or the tip of why it opens nothing yet.
    std::optional<PANEL_ID> opens;
    std::string tip;
    if (is(btnJiBan)) opens = PANEL_ID::HERO_JIBAN_Panel;
    else if (is(btnYaoJi) || is(btnYaoJiMain)) opens = PANEL_ID::HERO_DANYAO_PANEL;
    else if (is(btnJueXing)) {
        // The list opens for every hero. One that is not awakened yet also gets the panel for its
        // own awakening, opened second, which is why this branch does not use opens.
        ScreenKit::Open(PANEL_ID::JueXingListPanel);
        if (!HeroAttrHooks::IsJueXing(row.templeteId)) ScreenKit::Open(JueXingArgs{row.templeteId, nowHero->index});
    } else if (is(btnShenQi) || is(btnShenQiMain)) {
        // Serves both the hero's and the main role's button; the hero's templateId tells the panel
        // whose list to show.
        ScreenKit::Open(ShenQiListArgs{nowHero->templateId});
    } else if (is(btnChaiFen)) {
        // Needs some awakened hero, not necessarily this one, together with ZhuanShen 3 and colour
        // 6.
        if (HeroAttrHooks::AnyJueXing() && zs >= 3 && row.color >= 6) opens = PANEL_ID::ChaiJiePanel;
        else tip = "助战系统开放后开放SSS伙伴拆分";
    } else if (is(btnZhuZhan)) {
        // The same two conditions that colour btnZhuZhan in ShowView.
        if (HeroAttrHooks::IsJueXing(row.templeteId) && zs >= 3) opens = PANEL_ID::ZhuZhanPanel;
        else tip = "3转觉醒后开放助战";
    } else if (is(btnZhuZhanMain)) {
        // The main role's button asks for ZhuanShen 3 alone, with no awakening test.
        if (zs >= 3) opens = PANEL_ID::ZhuZhanPanel;
        else tip = "3转觉醒后开放助战";
    } else if (is(btnZhuanSheng)) {
        const int roleLevel = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        if (roleLevel >= 140) opens = PANEL_ID::ZhuanShengTaskPanel;
        else tip = "140级后解锁转生具体内容";
    } else if (is(btnLeYuan)) {
        if (zs >= 11) opens = PANEL_ID::LeYuanPanel;
        else tip = "11转开放乐园系统";
    } else if (is(btnChengHao)) opens = PANEL_ID::TitlePanel;
    else if (is(btnChengJiu)) opens = PANEL_ID::AchievementPanel;
    // A button that opened its panel above, or one not known here, leaves both unset and nothing
    // more happens.
    if (opens) ScreenKit::Open(*opens);
    else if (!tip.empty()) ScreenKit::Tip(tip);
}

// The hero screen pushes its red-dot flags through these setters. They do not test which hero is
// shown; the hidden group is what keeps the other set of buttons out of sight.
void HeroPanelTiShengComponent::UpdateJinJiePt(bool s) { ScreenKit::Show(jinJiePt, s); }
void HeroPanelTiShengComponent::UpdateJiBanPt(bool s) { ScreenKit::Show(jiBanPt, s); }
void HeroPanelTiShengComponent::UpdateJueXingPt(bool s) { ScreenKit::Show(jueXingPt, s); }
void HeroPanelTiShengComponent::UpdateShenQiHeroPt(bool s) { ScreenKit::Show(shenQiHeroPt, s); }
void HeroPanelTiShengComponent::UpdateShenQiMainPt(bool s) { ScreenKit::Show(shenQiMainPt, s); }
void HeroPanelTiShengComponent::UpdateDanYaoHeroPt(bool s) { ScreenKit::Show(danYaoHeroPt, s); }
void HeroPanelTiShengComponent::UpdateDanYaoMainPt(bool s) { ScreenKit::Show(danYaoMainPt, s); }
void HeroPanelTiShengComponent::UpdateZhuanShengPt(bool s) { ScreenKit::Show(zhuanShengPt, s); }
void HeroPanelTiShengComponent::UpdateLeYuanPt(bool s) { ScreenKit::Show(leYuanPt, s); }
// One flag drives two dots, since btnZhuZhan and btnZhuZhanMain stand in different groups and
// ShowView shows just one group at a time.
void HeroPanelTiShengComponent::UpdateZhuZhanPt(bool s) {
    ScreenKit::Show(zhuZhanPt, s);
    ScreenKit::Show(zhuZhanMainPt, s);
}
