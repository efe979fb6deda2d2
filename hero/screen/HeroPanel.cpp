/*
 * Runs the hero screen: Create stores the hero and its line-up, then paints paging, static look,
 * live data, titles and the selected tab in that order. nowHeroIndex is the lasting key, by which
 * ShowHero fetches the record again from the model; it clears nowHero when the hero is gone. The
 * list buzhenHero and the place nowPos feed the arrows and the swipe strip, and both ways of
 * paging come back through Create. Tabs are built when first selected, then shown or hidden.
 * Events registered in SuperAwake repaint the parts they touch until Remove unregisters them.
 */
#include "hero/screen/HeroPanel.h"
#include "hero/screen/ShownHero.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroSuoPacket.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/screen/HeroPanelTiShengComponent.h"
#include "hero/screen/HeroRedPoints.h"
#include "hero/screen/HeroTitleHooks.h"
#include "hero/screen/HeroViewBar.h"
#include "hero/view/HeroUi.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroEquipInfoArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

// Shared by all instances of the screen; OnSelect tests the create hook before calling it.
HeroPanel::EquipTabHooks HeroPanel::equipTab;

namespace {

// Events that only move red dots.
constexpr int kDotEvents[] = {1003, 1007, 1077, 1095, 1096, 1103, 1113, 287, 288, 1146};

HeroModel* Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }
// 0 without the pool or its hook, which fails both the 21 and the 35 threshold below.
int GuaJiLevel() {
    const DataPool* p = DataPool::instance;
    return p && p->hooks.guajiLevel ? p->hooks.guajiLevel() : 0;
}
int ZhuanShen() {
    const DataPool* p = DataPool::instance;
    return p && p->hooks.zhuanshen ? p->hooks.zhuanshen() : 0;
}
// Null while the table is not loaded; ShowStatic and UpdateRedPoint test for that.
const StaticHeroVo* HeroRow(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

} // namespace

void HeroPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupHero", groupHero);
    v.Field("groupMain", groupMain);
    v.Field("txtName", txtName);
    v.Field("txtNameMain", txtNameMain);
    v.Field("txtJie", txtJie);
    v.Field("imgColor", imgColor);
    v.Field("imgNameBg", imgNameBg);
    v.Field("imgLock", imgLock);
    v.Field("imgJueXing", imgJueXing);
    v.Field("xxs", xxs);
    v.Field("titleContainer", titleContainer);
    v.Field("imgChengHao", imgChengHao);
    v.Field("imgBg", imgBg);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("heroViewScroll", heroViewScroll);
    v.Field("tsCenter", tsCenter);
    v.Field("tsTab", tsTab);
    v.Field("selectGroup", selectGroup);
    v.Field("shuXingPt", shuXingPt);
    v.Field("tiShengPt", tiShengPt);
    v.Field("zhuangBeiPt", zhuangBeiPt);
    v.Field("fullScreenTs", fullScreenTs);
}

void HeroPanel::SuperAwake() {
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &HeroPanel::OnSelect);
        g->callBackDisable = CallBackFunctionWithInt(this, &HeroPanel::OnSelectDisable);
        g->SetIndex(0);
    }
    if (btnLeft) BindClick(btnLeft.Get(), "BtnLeft", &HeroPanel::BtnLeft);
    if (btnRight) BindClick(btnRight.Get(), "BtnRight", &HeroPanel::BtnRight);
    if (imgLock) BindClick(imgLock->gameObject(), "BtnLock", &HeroPanel::BtnLock);
    if (imgChengHao) BindClick(imgChengHao->gameObject(), "BtnChengHao", &HeroPanel::BtnChengHao);
    // Each registration here has its counterpart in Remove. An event added to one must be added to
    // the other, or the centre keeps a callback into a screen that is gone.
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroPanel::OnRoleInfo));
        ev->AddListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanel::OnFuben));
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanel::OnHeroPush));
        ev->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroPanel::OnHeroRemoved));
        ev->AddListener(Opcodes::RESPONSE_ZHUANSHEN, CallBackFunctionWithObject(this, &HeroPanel::OnZhuanShen));
        ev->AddListener(Opcodes::RESPONSE_JUEXING, CallBackFunctionWithObject(this, &HeroPanel::OnJueXing));
        ev->AddListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject(this, &HeroPanel::OnTitle));
        for (int id : kDotEvents) ev->AddListener(id, CallBackFunctionWithObject(this, &HeroPanel::OnDotEvent));
        ev->AddListener(GameEventTypeDefine::ChangeHeroView, CallBackFunctionWithObject(this, &HeroPanel::OnChangeHeroView));
        listening_ = true;
    }
    // When a swipe settles, the screen adopts the hero that came to rest nearest the centre.
    if (EndlessScrollView* strip = heroViewScroll.Get())
        strip->SetSpringOnFinished(CallBackFunctionWithObject(this, &HeroPanel::OnSpringFinished));
}

void HeroPanel::Start() {
    AddRoleResPanel(1);
    // Above the main screen's own layer the resource bar covers the top: move the screen down.
    if (nowLayer != 0)
        for (auto& t : fullScreenTs)
            if (plat::GameObject* go = t.Get()) {
                // The shift is relative to the present place: a y of 0 becomes -84, and a second
                // run would make it -168.
                plat::Vec3 p = go->localPosition();
                p.y -= 84;
                go->SetLocalPosition(p);
            }
}

// The callbacks are built anew from the same object and method, so removal depends on such a pair
// comparing equal to the one registered.
void HeroPanel::Remove() {
    if (listening_ && EventCenter::instance) {
        EventCenter* ev = EventCenter::instance;
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroPanel::OnRoleInfo));
        ev->RemoveListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanel::OnFuben));
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanel::OnHeroPush));
        ev->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroPanel::OnHeroRemoved));
        ev->RemoveListener(Opcodes::RESPONSE_ZHUANSHEN, CallBackFunctionWithObject(this, &HeroPanel::OnZhuanShen));
        ev->RemoveListener(Opcodes::RESPONSE_JUEXING, CallBackFunctionWithObject(this, &HeroPanel::OnJueXing));
        ev->RemoveListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject(this, &HeroPanel::OnTitle));
        for (int id : kDotEvents) ev->RemoveListener(id, CallBackFunctionWithObject(this, &HeroPanel::OnDotEvent));
        ev->RemoveListener(GameEventTypeDefine::ChangeHeroView, CallBackFunctionWithObject(this, &HeroPanel::OnChangeHeroView));
    }
    listening_ = false;
}

// Reached through the base's patch lookup (the close background dispatches it).
void HeroPanel::ClosePanel() {
    BasePanel::ClosePanel();
    if (endCall) {
        // Moved out and cleared before the call, so an endCall that closes the screen again does
        // not run twice, and one that sets a new endCall does not have it wiped.
        auto call = std::move(endCall);
        endCall = nullptr;
        call();
    }
    // The equipment overview is a separate panel opened by OnSelect, so closing the screen has to
    // take it down as well.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::HeroEquipInfoPanel);
}

bool HeroPanel::IsMainRole() const { return nowHero && nowHero->isMainRole; }

// The order of steps matters. nowHeroIndex is set first because ShowBuZhen and ShowHero look the
// hero up by it, and ShowBuZhen must settle the list and nowPos before ShowHero builds the strip
// from them. A null hero leaves what is on show untouched.
void HeroPanel::Create(std::shared_ptr<HeroVo> hero, int pos, bool buzhen, int index) {
    if (!hero) {
        plat::Log::Error("HeroPanel: asked to show no hero");
        return;
    }
    Dispatch("Create", [&] {
        buzhenIndex = index;
        buzhenPos = pos;
        ifBuzhen = buzhen;
        nowHero = hero;
        nowHeroIndex = hero->index;
        staticHero = HeroRow(hero->templateId);
        ShowBuZhen();
        ShowStatic();
        ShowHero();
        if (!nowHero) return; // the hero is gone: the screen is closing
        ShowMain();
        ShowChengHao();
        ShowJueXing();
        // nowSelectTab outlives the hero, so paging stays on the same tab. This call also hands
        // the new hero to the tab's content and refreshes the red dots.
        OnSelect(nowSelectTab);
    });
}

void HeroPanel::OnRecord(const HeroPanelArgs& record) {
    Create(record.hero, record.buzhenPos, record.ifBuzhen, record.buzhenIndex);
    // An opening without one keeps the close step an earlier opener set.
    if (record.endCall) endCall = record.endCall;
}

// With buzhenPos -1 the arrows are hidden and the list is kept as it was, with only nowPos
// searched again. Otherwise the list is rebuilt from line-up buzhenIndex. nowPos counts within
// that filtered list, not in slots: slots 5, 0, 8 with hero 8 on show give a list of two and
// nowPos 1.
void HeroPanel::ShowBuZhen() {
    ScreenKit::Show(btnCloseBg, ifBuzhen);
    if (buzhenPos == -1) {
        ScreenKit::Show(btnLeft, false);
        ScreenKit::Show(btnRight, false);
        nowPos = -1;
        for (size_t i = 0; i < buzhenHero.size(); ++i)
            if (buzhenHero[i]->index == nowHeroIndex) nowPos = int(i);
        return;
    }
    buzhenHero.clear();
    nowPos = -1;
    HeroModel* model = Heroes();
    if (HeroLineUps::current && model)
        for (int32_t slot : HeroLineUps::current->GetIndexZhenRong(buzhenIndex)) {
            // Slots of zero or below and indexes the model does not know are left out, so the list
            // holds no null for Page or the strip to follow.
            if (slot <= 0) continue;
            std::shared_ptr<HeroVo> h = model->GetHero(slot);
            if (!h) continue;
            if (h->index == nowHeroIndex) nowPos = int(buzhenHero.size());
            buzhenHero.push_back(std::move(h));
        }
    // A hero outside the line-up it was opened with cannot page: no neighbours to show.
    const bool paging = nowPos >= 0;
    ScreenKit::Show(btnLeft, paging);
    ScreenKit::Show(btnRight, paging);
}

void HeroPanel::ShowStatic() {
    const bool main = IsMainRole();
    ScreenKit::Show(groupMain, main);
    ScreenKit::Show(groupHero, !main);
    // The two groups are switched before this return, so without a table row the layout still
    // changes while name, colours and background stay as they were.
    if (!staticHero) return;
    if (!main && txtName) {
        txtName->SetText(staticHero->heroName);
        txtName->SetColor(AITool::GetHeroNameColor(staticHero->color));
    }
    ScreenKit::ColorLetter(imgColor, staticHero->color);
    HeroUi::SetSprite(imgNameBg.Get(), HeroUi::NameBgSprite(staticHero->color));
    // The main role's template takes background 0 in place of its own zhongzu.
    const int race = staticHero->templeteId == HeroUi::kMainRoleTemplate ? 0 : staticHero->zhongzu;
    if (imgBg) imgBg->SetTexture("BigPic/" + HeroUi::ZhongZuBg(race));
}

// Takes the record from the model by index instead of trusting the pointer given to Create, so a
// record replaced under the same index is picked up. If the index is gone, nowHero becomes null,
// which is Create's sign to stop painting.
void HeroPanel::ShowHero() {
    Dispatch("ShowHero", [this] {
        HeroModel* model = Heroes();
        std::shared_ptr<HeroVo> hero = model ? model->GetHero(nowHeroIndex) : nullptr;
        if (!hero) {
            plat::Log::Error("HeroPanel: hero " + std::to_string(nowHeroIndex) + " is no longer owned; the hero screen closes");
            nowHero = nullptr;
            // Destroyed only if the manager's panel under this id is this very object; another
            // instance registered under the same id must not be closed in its place.
            if (UIManager* ui = UIManager::instance; ui && ui->GetPanelByIntId(intPanelId) == gameObject())
                ui->DestroyInt(intPanelId);
            return;
        }
        nowHero = hero;
        if (DataPool::instance && DataPool::instance->uiData) {
            // These pointers carry no ownership; the shared nowHero set just above keeps the
            // record alive while the screen shows it.
            DataPool::instance->uiData->nowHeroPanelHero = hero.get();
            DataPool::instance->uiData->nowTipHero = hero.get();
        }
        // The strip is rebuilt only when the template or pifuId differs from the last one built,
        // so a push that changes level or stars leaves the bars alone.
        if (hero->templateId != lastHeroTempelateId || hero->pifuId != lastPiFu) {
            if (EndlessScrollView* strip = heroViewScroll.Get()) {
                strip->Remove();
                const int n = int(buzhenHero.size());
                if (n > 1 && nowPos >= 0) {
                    // Neighbours wrap around: with five heroes, nowPos 0 gives bars 4, 0, 1 and
                    // nowPos 4 gives 3, 4, 0. With two heroes the other one stands on both sides:
                    // 1, 0, 1.
                    const int prev = nowPos == 0 ? n - 1 : nowPos - 1;
                    const int next = nowPos == n - 1 ? 0 : nowPos + 1;
                    for (int i : {prev, nowPos, next})
                        strip->AddChild(HeroViewBar::kTemplate, HeroViewBar::Data{buzhenHero[size_t(i)], tsCenter});
                    // Index 1 is the middle of the three bars, which holds the hero on show.
                    strip->MoveToIndex(1);
                } else {
                    strip->AddChild(HeroViewBar::kTemplate, HeroViewBar::Data{hero, tsCenter});
                    strip->Init();
                }
            }
            lastHeroTempelateId = hero->templateId;
            lastPiFu = hero->pifuId;
        }
        if (!hero->isMainRole) {
            if (txtJie) txtJie->SetText(HeroUi::RankText(hero->pinjie));
            // Widget i is white when star is at least i + 1: star 3 leaves the first three white
            // and the rest black.
            for (size_t i = 0; i < xxs.size(); ++i)
                if (plat::UISprite* s = xxs[i].Get())
                    s->SetColor(hero->star >= int(i) + 1 ? plat::Color::White() : plat::Color::Black());
        }
        if (imgLock) imgLock->SetSpriteName(hero->suo ? "btn_suo" : "btn_suo2");
        ShowEquipEnable();
        ShowGuideTip();
    });
}

void HeroPanel::ShowEquipEnable() {
    SelectGroup* g = selectGroup.Get();
    // More than kTabEquip entries are needed for the index below to be in range.
    if (!g || g->selects.size() <= size_t(kTabEquip)) return;
    // Level 21 is not enough and 22 is; a ZhuanShen other than 0 opens the tab at any level.
    if (SelectBtn* b = g->selects[kTabEquip].Get()) b->SetEnable(GuaJiLevel() > 21 || ZhuanShen() != 0);
}

void HeroPanel::ShowGuideTip() {
    plat::GameObject* me = gameObject();
    if (IsMainRole()) {
        for (int id : {113, 93, 109}) HeroGuideTips::CheckActive(me, id);
        if (HeroGuideTips::Opened(70)) HeroGuideTips::CheckActive(me, 124);
    } else {
        // The same screen object serves the next hero, so a hint 93 raised for the main role has
        // to be taken down here.
        HeroGuideTips::Hide(me, 93);
        // 109 is looked up among the opened buttons here, while in the branch above it is a tip
        // id; the two are separate sets of numbers.
        if (HeroGuideTips::Opened(109)) HeroGuideTips::CheckActive(me, 114);
    }
}

// The main role's name comes from the role data, not the hero table, which is why ShowStatic sets
// no name for it and OnRoleInfo calls this again.
void HeroPanel::ShowMain() {
    if (IsMainRole() && txtNameMain && DataPool::instance) txtNameMain->SetText(DataPool::instance->roleVo.roleName);
}

void HeroPanel::ShowChengHao() {
    plat::UITexture* img = imgChengHao.Get();
    if (!img) return;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticTitleVo* title = nullptr;
    if (IsMainRole() && t && t->staticTitlePool) title = t->staticTitlePool->GetStaticDataVo(HeroTitleHooks::NowUseId());
    // Set before the early return below, so paging from the main role to another hero also takes
    // the title off the screen.
    img->gameObject()->SetActive(title != nullptr);
    // A badge left from an earlier title would stay on top of the new one.
    Tools::ClearTransFormChild(img->gameObject());
    if (!title) return;
    // Groups 9 to 15 go on to the badge; 8 and 16, for example, are drawn as a single picture.
    if (title->groupId < 9 || title->groupId > 15) {
        img->SetTexture("PicRes/chengjiu/" + title->icon);
        return;
    }
    // A levelled title is drawn by its badge, whose picture changes with the level.
    img->SetTexture("");
    const int32_t level = HeroTitleHooks::GetLevel(title->id);
    // The look is found by title id and level together; without such a row the title's own icon
    // names the badge.
    const StaticWeiMianTitleVo* look =
        t->staticWeiMianTitlePool ? t->staticWeiMianTitlePool->GetStaticDataVo(title->id, level) : nullptr;
    plat::GameObject* badge = Tools::CreateSceneObject(kTitleBadgeFolder + (look ? look->icon : title->icon),
                                                       img->gameObject(), {}, {1, 1, 1});
    if (badge && HeroTitleHooks::hooks.startBadge)
        HeroTitleHooks::hooks.startBadge(badge, title->id, int(plat::Pivot::Bottom), level, img->depth());
}

void HeroPanel::ShowJueXing() {
    const StaticDataPool* t = StaticDataPool::instance;
    // The icon needs both a ZhuanShen of 1 or more and a table row for this template; it is grey
    // until IsJueXing holds for the template.
    const bool shown = nowHero && ZhuanShen() >= 1 && t && t->staticJueXingPool &&
                       t->staticJueXingPool->GetStaticDataVo(nowHero->templateId);
    ScreenKit::Show(imgJueXing, shown);
    if (shown) AITool::SetImgGrey(imgJueXing->gameObject(), !HeroAttrHooks::IsJueXing(nowHero->templateId));
    // The title container is placed against the icons in this row, so visibility must be settled
    // first and the placing repeated when it changes. With imgJueXing hidden, the lock alone
    // counts.
    std::vector<plat::Widget*> row;
    if (shown) row.push_back(imgJueXing.Get());
    if (imgLock) row.push_back(imgLock.Get());
    if (titleContainer) UITool::SetWidgetLeft(titleContainer.Get(), row, -5);
}

// Builds a tab's content under tsTab, or under the screen itself if that is not set, and registers
// it with AddChild. The result can be null, so it is tested before its component is looked up.
plat::GameObject* HeroPanel::MakeTab(const char* path) {
    plat::GameObject* parent = tsTab ? tsTab.Get() : gameObject();
    plat::GameObject* go = Tools::CreateSceneObject(path, parent, {}, {1, 1, 1});
    if (go) AddChild(go);
    return go;
}

// Shows one tab and hides the other two. Content is made once and kept, then given the current
// hero at each selection, so this serves both a tap on a tab and a change of hero from Create.
void HeroPanel::OnSelect(int index) {
    Dispatch("OnSelect", [&] {
        nowSelectTab = index;
        // Brings the group into step when the call came from Create. The comparison keeps the two
        // from calling each other in turn should SetIndex report back.
        if (SelectGroup* g = selectGroup.Get(); g && g->nowSelect != index) g->SetIndex(index);
        UIManager* ui = UIManager::instance;
        if (index == kTabEquip) {
            for (int id : {113, 114, 124}) HeroGuideTips::ClickTip(gameObject(), id);
            if (!equipComponent) equipComponent = MakeTab(kEquipTemplate);
            ScreenKit::Show(equipComponent, true);
            plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
            if (equipComponent && equipTab.create) equipTab.create(equipComponent.Get(), nowHero, own ? own->depth() : 0);
            ScreenKit::Show(shuXingObj, false);
            ScreenKit::Show(tiShengObj, false);
            std::string key;
            // The key joins login name and server id, so the choice to keep the overview shut is
            // remembered per account and server.
            if (GameMain::instance)
                key = GameMain::instance->loginName + std::to_string(GameMain::instance->serverVo.serverId);
            // The overview opens by itself until the player turns it off; an open one follows the hero.
            if (ui && (localStorage::getItem(key + "EquipInfoOpen1").empty() || ui->GetPanelById(PANEL_ID::HeroEquipInfoPanel)))
                ScreenKit::Open(HeroEquipInfoArgs{nowHero});
        } else if (index == kTabTiSheng) {
            if (!tiShengObj) {
                tiShengObj = MakeTab(kTiShengTemplate);
                if (tiShengObj) tiShengComponent = tiShengObj->GetComponentInChildren<HeroPanelTiShengComponent>(true);
            }
            ScreenKit::Show(tiShengObj, true);
            if (HeroPanelTiShengComponent* c = tiShengComponent.Get()) c->Create(nowHero, staticHero, buzhenIndex);
            ScreenKit::Show(shuXingObj, false);
            ScreenKit::Show(equipComponent, false);
            // The overview goes with the equipment tab, so selecting either of the other tabs
            // closes it.
            if (ui) ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
        } else if (index == kTabShuXing) {
            if (!shuXingObj) {
                shuXingObj = MakeTab(kShuXingTemplate);
                if (shuXingObj) shuXingComponent = shuXingObj->GetComponentInChildren<HeroPanelShuXingComponent>(true);
            }
            ScreenKit::Show(shuXingObj, true);
            if (HeroPanelShuXingComponent* c = shuXingComponent.Get()) c->Create(nowHero, staticHero);
            ScreenKit::Show(tiShengObj, false);
            ScreenKit::Show(equipComponent, false);
            if (ui) ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
        }
        // Runs after the tab content exists, so an attribute component made just now gets its dots
        // too.
        UpdateRedPoint();
    }, plat::ScriptArg(index));
}

// The tip names stage 1-21 as the condition, which goes with the test for a level above 21 in
// ShowEquipEnable; change the two together.
void HeroPanel::OnSelectDisable(int index) {
    if (index == kTabEquip && UIManager::instance) UIManager::instance->CreateTipsPanel("通关1-21开启装备");
}

// Asks the hooks, stores the answers as flags and rolls them up into the tab dots. Only the flags
// for the current kind of hero are asked again; those of the other kind keep their last answers,
// so the roll-up has to choose its flags by main.
void HeroPanel::UpdateRedPoint() {
    if (!nowHero) return;
    using R = HeroRedPoints;
    const R::Hooks& h = R::hooks;
    const HeroVo& hero = *nowHero;
    const bool main = hero.isMainRole;
    const int tid = hero.templateId;
    const bool equipDot = R::Ask(h.zhuangBeiUp, hero) || R::Ask(h.zhuangBeiStrength, hero);
    ScreenKit::Show(zhuangBeiPt, equipDot);
    blTianFu = R::Ask(h.tianFu);
    // From level 36 on the skill hooks are asked; below that both skill flags keep the value they
    // had.
    if (GuaJiLevel() > 35) {
        if (main) blJiNengMain = R::Ask(h.mainRoleSkill);
        else blJiNengHero = R::Ask(h.skillLevelUp, hero);
    }
    if (!main) {
        if (staticHero) blJiBan = R::Ask(h.jiBan, *staticHero, hero);
        blJinJie = R::Ask(h.shengXingShengJie, hero);
        blJueXing = R::Ask(h.jueXing, tid);
        blShenQiHero = R::Ask(h.shenQi, tid);
        blDanYaoHero = R::Ask(h.danYao, hero);
    } else {
        blZhuanSheng = R::Ask(h.zhuanSheng);
        blShenQiMain = R::Ask(h.mainShenQi);
        blDanYaoMain = R::Ask(h.mainDanYao);
        blLeYuan = R::Ask(h.leYuan);
    }
    blZhuZhan = R::Ask(h.zhuZhanCell, tid);
    // These dots sit inside the attribute tab, which may not have been opened yet; the flags are
    // kept meanwhile and handed over once it exists.
    if (HeroPanelShuXingComponent* c = shuXingComponent.Get()) {
        c->UpdateTianFuPt(blTianFu);
        c->UpdateJiNengMainPt(blJiNengMain);
        c->UpdateJiNengHeroPt(blJiNengHero);
    }
    // For the main role, blLeYuan alone lights tiShengPt and not shuXingPt. blTianFu is asked for
    // either kind of hero but counts towards the tab dot for the main role only.
    ScreenKit::Show(shuXingPt, main ? (blTianFu || blJiNengMain) : blJiNengHero);
    ScreenKit::Show(tiShengPt, main ? (blShenQiMain || blDanYaoMain || blZhuanSheng || blLeYuan)
                              : (blShenQiHero || blDanYaoHero || blJueXing || blJinJie || blJiBan));
}

void HeroPanel::ShowOther(const std::shared_ptr<HeroVo>& hero) {
    // The 1 is no real slot: ShowBuZhen tests only for -1, and any other value rebuilds the
    // line-up with paging on. Create takes its pointer by value, which keeps the hero alive when
    // ShowBuZhen clears the very list this reference may point into.
    if (hero) Create(hero, 1, ifBuzhen, buzhenIndex);
}

void HeroPanel::Page(int step) {
    const int n = int(buzhenHero.size());
    if (n == 0) return;
    // Without a place in the list, a step right starts from -1 and lands on 0, and a step left
    // starts from 0 and lands on the last hero.
    int at = nowPos < 0 ? (step > 0 ? -1 : 0) : nowPos;
    // A remainder in C++ can be negative, hence the added n: with five heroes, 0 and step -1 give
    // -1, then 4, and 4 with step 1 gives 0.
    at = ((at + step) % n + n) % n;
    ShowOther(buzhenHero[size_t(at)]);
}

void HeroPanel::BtnLeft(plat::GameObject*) {
    // The hints are dismissed before paging, since Page leads to ShowHero, which decides anew
    // which hints the next hero gets.
    for (int id : {93, 109}) HeroGuideTips::ClickTip(gameObject(), id);
    Page(-1);
}

void HeroPanel::BtnRight(plat::GameObject*) {
    for (int id : {93, 109}) HeroGuideTips::ClickTip(gameObject(), id);
    Page(1);
}

void HeroPanel::BtnLock(plat::GameObject*) {
    if (!nowHero) return;
    // The lock changes when the server's push brings it; the tip tells what is asked.
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(nowHero->suo ? "英雄已解锁" : "英雄已上锁");
    HeroSuoPacket pkt;
    // Only the hero's index is set here, not the lock state that is wanted.
    pkt.heroIndex = nowHero->index;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void HeroPanel::BtnChengHao(plat::GameObject*) {
    ScreenKit::Open(PANEL_ID::TitlePanel);
}

// Measures each bar's distance to tsCenter in world space and shows the hero of the nearest one.
void HeroPanel::OnSpringFinished(const EventParam&) {
    EndlessScrollView* strip = heroViewScroll.Get();
    plat::GameObject* center = tsCenter.Get();
    if (!strip || !center) return;
    const plat::Vec3 c = center->WorldPosition();
    float best = 9999;
    std::shared_ptr<HeroVo> chosen;
    for (const auto& ref : strip->bars) {
        auto* bar = dynamic_cast<HeroViewBar*>(ref.Get());
        if (!bar) continue;
        const float d = plat::Vec3::Distance(bar->gameObject()->WorldPosition(), c);
        // The test is strict, so the earlier bar wins a tie, and a bar 9999 or more away is not
        // chosen.
        if (d < best) {
            best = d;
            // A shared copy, so the hero outlives the bars that the coming rebuild removes.
            chosen = bar->nowHero;
        }
    }
    // Settling back on the hero already shown ends here; going on would run Create again for
    // nothing.
    if (chosen && chosen != nowHero) ShowOther(chosen);
}

// ShowHero may find the hero gone and clear nowHero; UpdateRedPoint then returns at once.
void HeroPanel::OnHeroPush(const EventParam&) {
    ShowHero();
    UpdateRedPoint();
}

// Relies on the model having dropped the hero before this runs. Erasing shifts places, so nowPos
// is searched again: when hero 5 leaves the list 5, 8, 9, hero 8 moves from place 1 to 0.
void HeroPanel::OnHeroRemoved(const EventParam&) {
    HeroModel* model = Heroes();
    if (!model) return;
    buzhenHero.erase(std::remove_if(buzhenHero.begin(), buzhenHero.end(),
                                    [&](const auto& h) { return model->GetHero(h->index) == nullptr; }),
                     buzhenHero.end());
    nowPos = -1;
    for (size_t i = 0; i < buzhenHero.size(); ++i)
        if (buzhenHero[i]->index == nowHeroIndex) nowPos = int(i);
    if (!model->GetHero(nowHeroIndex)) ShowHero(); // logs and closes
}

void HeroPanel::OnRoleInfo(const EventParam&) {
    ShowMain();
    UpdateRedPoint();
}

void HeroPanel::OnFuben(const EventParam&) {
    // From a ZhuanShen of 1 the equipment tab is open at any level, so progress in stages no
    // longer decides it.
    if (ZhuanShen() >= 1) return;
    UpdateRedPoint();
    ShowEquipEnable();
}

void HeroPanel::OnZhuanShen(const EventParam&) {
    ShowMain();
    // The icon's condition includes ZhuanShen, so it can first appear on this event, and the title
    // container then has to move.
    ShowJueXing();
    UpdateRedPoint();
}

void HeroPanel::OnJueXing(const EventParam&) {
    ShowJueXing();
    UpdateRedPoint();
}

void HeroPanel::OnDotEvent(const EventParam&) { UpdateRedPoint(); }

void HeroPanel::OnTitle(const EventParam&) { ShowChengHao(); }

// Steps forward like the right arrow, wrapping at the end, but dismisses no hints.
void HeroPanel::OnChangeHeroView(const EventParam&) {
    if (buzhenHero.empty()) return;
    Page(1);
}

// Gives shared ownership of the hero on show, so a caller may keep it after the screen closes.
// Null when the panel is not open or its hero is gone.
std::shared_ptr<HeroVo> ShownHero() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
    const HeroPanel* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
    return screen ? screen->nowHero : nullptr;
}
