/*
 * Fills the hero screen's attribute tab for one hero and handles its buttons. Create stores the
 * hero and its table row, registers taps and events once, then runs ShowView for the numbers that
 * change and ShowStatic for what follows from the row. Server events come back into ShowView or
 * one of the icon methods, which read the same nowHero and staticHero. ShowStatic also builds
 * staticSkillVos, the skill rows that YiJianShengJi later walks to price upgrades, so Create has
 * to run before an upgrade can send anything. The main role gets groupMain, while other heroes get
 * groupSkill with icons and levels.
 */
#include "hero/screen/HeroPanelShuXingComponent.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>

#include "core/AudioManager.h"
#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/attr/HeroTables.h"
#include "hero/info/HeroLiHuiPanel.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/skill/SkillCostPacket.h"
#include "ui/panels/args/HeroSkinArgs.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroSkinArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The three skill buttons show this tip while SkillsUnlocked is false.
constexpr const char* kLockedTip = "通关1-35解锁技能";
// The tutorial hints of this tab: talents (main role) and the skill screen (other heroes).
constexpr int kTianFuTip = 4;
constexpr int kSkillTip = 95;

// The panel component of a screen just opened.
template <class P>
P* Opened(plat::GameObject* go) {
    // A null object gives a null component, so callers test one pointer for both a panel that did
    // not open and one without the component.
    return go ? go->GetComponent<P>() : nullptr;
}

// Null when there is no pool, no hero model or no such hero; ShowView then keeps the record it
// already has.
std::shared_ptr<HeroVo> FetchHero(int index) {
    DataPool* pool = DataPool::instance;
    return pool && pool->heroModel ? pool->heroModel->GetHero(index) : nullptr;
}

// Without a DataPool the gold counts as 0, so a level with a positive price does not fit the
// budget.
int64_t Gold() { return DataPool::instance ? DataPool::instance->roleVo.gold : 0; }

} // namespace

// Visits the template references under their member names. The state members (nowHero, staticHero,
// staticSkillVos and the two flags) are left out because Create and the methods it calls fill
// them.
void HeroPanelShuXingComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtShiFaLv", txtShiFaLv);
    v.Field("txtShengMing", txtShengMing);
    v.Field("txtExp1", txtExp1);
    v.Field("txtExp2", txtExp2);
    v.Field("txtLevel", txtLevel);
    v.Field("txtNumDesc1", txtNumDesc1);
    v.Field("txtNum1", txtNum1);
    v.Field("txtNumDesc2", txtNumDesc2);
    v.Field("txtNum2", txtNum2);
    v.Field("txtDingWei", txtDingWei);
    v.Field("expBar", expBar);
    v.Field("imgDingWei", imgDingWei);
    v.Field("imgDingWei2", imgDingWei2);
    v.Field("imgSkillDi", imgSkillDi);
    v.Field("imgJueXing", imgJueXing);
    v.Field("imgZhuanJing", imgZhuanJing);
    v.Field("skillIcons", skillIcons);
    v.Field("skillLevels", skillLevels);
    v.Field("btnShuXing", btnShuXing);
    v.Field("btnTianfu", btnTianfu);
    v.Field("btnMianSkill", btnMianSkill);
    v.Field("btnSkill", btnSkill);
    v.Field("btnSkillShengJi", btnSkillShengJi);
    v.Field("btnSkin", btnSkin);
    v.Field("btnZhuanJi", btnZhuanJi);
    v.Field("btnLiHui", btnLiHui);
    v.Field("containerCenter", containerCenter);
    v.Field("groupSkill", groupSkill);
    v.Field("groupMain", groupMain);
    v.Field("tianFuPt", tianFuPt);
    v.Field("jiNengMainPt", jiNengMainPt);
    v.Field("jiNengHeroPt", jiNengHeroPt);
}

// An unset button reference is skipped, so a template without that button still works. The buttons
// share one handler, which tells them apart by the tapped object.
void HeroPanelShuXingComponent::Bind(plat::Ref<plat::GameObject>& btn) {
    if (plat::GameObject* go = btn.Get()) {
        BindTap(this, go, "BtnClick", &HeroPanelShuXingComponent::BtnClick);
    }
}

// Create calls this on each selection and paging, so both halves are guarded; otherwise one tap or
// event would run its handler several times. The flags are separate because taps need no
// EventCenter: if there is none yet, listening_ stays false and the next Create tries again.
void HeroPanelShuXingComponent::Listen() {
    if (!bound_) {
        bound_ = true;
        for (auto* b : {&btnShuXing, &btnTianfu, &btnMianSkill, &btnSkill, &btnSkillShengJi, &btnSkin, &btnZhuanJi,
                        &btnLiHui})
            Bind(*b);
    }
    EventCenter* ev = EventCenter::instance;
    if (listening_ || !ev) return;
    listening_ = true;
    ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnHeroes));
    ev->AddListener(Opcodes::RESPONSE_ZHUANSHEN, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnZhuanJing));
    ev->AddListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnZhuanJing));
    ev->AddListener(Opcodes::RESPONSE_JUEXING, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnJueXing));
}

// Removes the same four id and handler pairs that Listen added, so a listener added there needs
// its line here too. Otherwise the event centre would keep a callback to a destroyed component.
void HeroPanelShuXingComponent::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnHeroes));
        ev->RemoveListener(Opcodes::RESPONSE_ZHUANSHEN, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnZhuanJing));
        ev->RemoveListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnZhuanJing));
        ev->RemoveListener(Opcodes::RESPONSE_JUEXING, CallBackFunctionWithObject(this, &HeroPanelShuXingComponent::OnJueXing));
    }
    listening_ = false;
    Component::OnDestroyed();
}

// A hero push can change any of the numbers, so the whole dynamic part is redrawn. Names, icons
// and layout depend on the row and wait for the next Create.
void HeroPanelShuXingComponent::OnHeroes(const EventParam&) { ShowView(); }
void HeroPanelShuXingComponent::OnZhuanJing(const EventParam&) { ShowSkillZhuanJingIcon(); }
void HeroPanelShuXingComponent::OnJueXing(const EventParam&) { ShowJueXing(); }

// A null hero or row is logged and leaves the tab on its former hero. ShowView runs before
// ShowStatic because it may replace nowHero with the model's current record, which ShowStatic then
// reads for its skills.
void HeroPanelShuXingComponent::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row) {
    if (!hero || !row) {
        plat::Log::Error("HeroPanelShuXingComponent.Create without a hero or its row");
        return;
    }
    staticHero = row;
    // Read before the move below, which leaves hero empty.
    nowHeroIndex = hero->index;
    nowHero = std::move(hero);
    Listen();
    ShowView();
    ShowStatic();
}

// Either condition is enough. Level 35 is still locked and 36 is open, and a ZhuanShen of 1 opens
// the skills at any level.
bool HeroPanelShuXingComponent::SkillsUnlocked() {
    return HeroAttrHooks::GuaJiLevel() > 35 || HeroAttrHooks::ZhuanShen() > 0;
}

// Redraws what can change while the same hero stays on screen. It runs from Create and from hero
// pushes, so it must cope with being called at any time, including before a row is set.
void HeroPanelShuXingComponent::ShowView() {
    if (!staticHero) return;
    // The screen keeps the index; the record is the model's current one (a hero record the
    // model does not hold, as in tests of another player's hero, stays as given).
    if (auto fresh = FetchHero(nowHeroIndex)) nowHero = fresh;
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    // Widened before adding, so the sum of the two parts cannot overflow 32 bits. A cast rate of
    // 90 and a shifalv of 15 show as "105%".
    const int64_t rate = int64_t(HeroShuXing::SkillCastRate(h)) + h.shifalv;
    ScreenKit::Text(txtShiFaLv, std::to_string(rate) + "%");
    ScreenKit::Text(txtShengMing, std::to_string(h.hp));
    // Exp 50 of 200 fills the bar to 0.25. A nextExp of 0 gives an empty bar instead of a division
    // by zero.
    if (plat::UISprite* bar = expBar.Get()) bar->SetFillAmount(h.nextExp > 0 ? float(h.exp) / float(h.nextExp) : 0.0f);
    ScreenKit::Text(txtExp1, std::to_string(h.exp));
    ScreenKit::Text(txtExp2, "/" + std::to_string(h.nextExp));
    ScreenKit::Text(txtLevel, std::to_string(h.level));

    // Turns an attribute code from the hero's row into a label and the matching value of the
    // record. Code 14, for example, writes 速度 and h.speed. An unlisted code returns before either
    // label is touched.
    auto featured = [&h](int code, plat::Ref<plat::UILabel>& desc, plat::Ref<plat::UILabel>& num) {
        const char* label = nullptr;
        int32_t value = 0;
        switch (code) {
        case 9: label = "法攻", value = h.skillAttack; break;
        case 11: label = "物防", value = h.defence; break;
        case 14: label = "速度", value = h.speed; break;
        case 35: label = "物攻", value = h.attack; break;
        case 36: label = "法防", value = h.skillDefence; break;
        default: return;
        }
        ScreenKit::Text(desc, label);
        ScreenKit::Text(num, std::to_string(value));
    };
    const auto& codes = staticHero->showShuXing;
    // The row may name no code, one or more; the size checks keep the reads in range, and codes
    // after the second are not drawn.
    if (codes.size() > 0) featured(codes[0], txtNumDesc1, txtNum1);
    if (codes.size() > 1) featured(codes[1], txtNumDesc2, txtNum2);

    // ShowStatic hides the skill group for the main role, so its skills and frames need no
    // refresh.
    if (!h.isMainRole) {
        ShowSkill();
        ShowSkillZhuanJingIcon();
        ShowJueXing();
    }
    plat::GameObject* me = gameObject();
    if (h.isMainRole) {
        HeroGuideTips::CheckActive(me, kTianFuTip);
    } else {
        HeroGuideTips::Hide(me, kTianFuTip);
        // The skill hint follows the hero screen's hint that sent the player to another hero.
        if (HeroGuideTips::Opened(93)) HeroGuideTips::CheckActive(me, kSkillTip);
    }
}

// Slot i shows skill i of the record. A closed skill gets a grey icon and level "0" whatever its
// stored level. Slots without a skill are skipped here because ShowStatic hides them.
void HeroPanelShuXingComponent::ShowSkill() {
    if (!nowHero) return;
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        if (i >= nowHero->skills.size() || !nowHero->skills[i]) continue;
        const SkillVo& s = *nowHero->skills[i];
        if (plat::UITexture* icon = skillIcons[i].Get()) AITool::SetImgGrey(icon->gameObject(), !s.open);
        if (i < skillLevels.size()) ScreenKit::Text(skillLevels[i], s.open ? std::to_string(s.skillLevel) : "0");
    }
}

namespace {
// Picks a sprite name by hero type: type 2 gives the fu name. Type 0 and unknown types give null,
// which callers must test before setting a sprite.
const char* ByType(int type, const char* gong, const char* fu, const char* fang) {
    return type == 1 ? gong : type == 2 ? fu : type == 3 ? fang : nullptr;
}
} // namespace

// Runs from ShowView and from both events that lead to OnZhuanJing. The sprite is set before the
// frame is shown, so the frame does not appear with another type's picture. A type without a
// sprite name keeps the present one.
void HeroPanelShuXingComponent::ShowSkillZhuanJingIcon() {
    if (!staticHero) return;
    const bool on = HeroAttrHooks::IsZhuanJing(staticHero->templeteId);
    const char* sprite = ByType(staticHero->type, "kuang_jingxiu_gong", "kuang_jingxiu_fu", "kuang_jingxiu_fang");
    for (auto& f : imgZhuanJing) {
        if (on && sprite)
            if (plat::UISprite* s = f.Get()) s->SetSpriteName(sprite);
        ScreenKit::Show(f, on);
    }
}

// The same pattern as the frames above, for the single imgJueXing. The sprite is left alone while
// the mark is off, since it is hidden anyway.
void HeroPanelShuXingComponent::ShowJueXing() {
    if (!staticHero) return;
    const bool on = HeroAttrHooks::IsJueXing(staticHero->templeteId);
    if (on)
        if (const char* sprite = ByType(staticHero->type, "kuang_jxgong", "kuang_jxfu", "kuang_jxfang"))
            if (plat::UISprite* s = imgJueXing.Get()) s->SetSpriteName(sprite);
    ScreenKit::Show(imgJueXing, on);
}

// Draws what depends on the hero's row and on which skills it has: type sprites, the side buttons,
// the visible groups and the skill pictures. It also rebuilds staticSkillVos.
void HeroPanelShuXingComponent::ShowStatic() {
    if (!staticHero || !nowHero) return;
    const StaticHeroVo& row = *staticHero;
    if (plat::UILabel* l = txtDingWei.Get()) l->SetText(row.GetAttackTypeDesc() + row.GetHeroTypeDesc());
    // A null skillDi marks a type with no skill background; its top colour is then not used
    // either.
    struct Style {
        const char *dingWei, *dingWei2, *skillDi;
        plat::Color top;
    };
    // Turns 0 to 255 channels into the 0 to 1 range with full alpha, so 255 becomes 1.0 and 51
    // would become 0.2.
    auto rgb = [](int r, int g, int b) { return plat::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    // Stays empty for a type outside 0 to 3, and the sprites then keep what they had.
    std::optional<Style> style;
    switch (row.type) {
    case 0: style = Style{"img_neihe_zhujue", "img_zhujuebg01", nullptr, {}}; break;
    case 1: style = Style{"img_neihe_gong", "img_gongbg01", "img_jnbg_gong", rgb(227, 82, 56)}; break;
    case 2: style = Style{"img_neihe_fu", "img_fubg01", "img_jnbg_fu", rgb(93, 174, 225)}; break;
    case 3: style = Style{"img_neihe_fang", "img_fangbg01", "img_jnbg_fang", rgb(255, 168, 60)}; break;
    default: break;
    }
    if (style) {
        if (plat::UISprite* s = imgDingWei.Get()) s->SetSpriteName(style->dingWei);
        if (plat::UISprite* s = imgDingWei2.Get()) s->SetSpriteName(style->dingWei2);
        if (style->skillDi) {
            if (plat::UISprite* s = imgSkillDi.Get()) s->SetSpriteName(style->skillDi);
            // Labels draw one colour: the gradient's top colour stands for it.
            if (plat::UILabel* l = txtDingWei.Get()) l->SetColor(style->top);
        }
    }

    const bool main = nowHero->isMainRole;
    // The side buttons to lay out, in order from the top: btnSkin, btnLiHui, btnZhuanJi. A button
    // hidden for this hero is not added, so it leaves no gap. The main role without a blLiHui row
    // has btnSkin alone.
    std::vector<plat::Widget*> side;
    auto stack = [&side](plat::Ref<plat::GameObject>& b) {
        if (plat::GameObject* go = b.Get())
            if (auto* w = go->GetComponent<plat::Widget>()) side.push_back(w);
    };
    stack(btnSkin);
    ScreenKit::Show(btnLiHui, row.blLiHui);
    if (row.blLiHui) stack(btnLiHui);
    if (!main) stack(btnZhuanJi);
    if (plat::Widget* c = containerCenter.Get()) UITool::SetWidgetTop(c, side, 0);
    // Both conditions are needed: a hero with a skin still has a grey button at level 60 and a
    // coloured one from 61.
    const bool skinWhite = HeroTables::HasSkin(row.templeteId) && HeroAttrHooks::GuaJiLevel() >= 61;
    if (plat::GameObject* b = btnSkin.Get()) AITool::SetImgGrey(b, !skinWhite);

    ScreenKit::Show(btnZhuanJi, !main);
    ScreenKit::Show(groupSkill, !main);
    ScreenKit::Show(groupMain, main);
    // The rest fills the skill slots, which the main role does not show.
    if (main) return;
    // Emptied first, because paging reuses this component and the rows of the former hero must not
    // be priced for the new one.
    staticSkillVos.clear();
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        const bool has = i < nowHero->skills.size() && nowHero->skills[i];
        plat::UITexture* icon = skillIcons[i].Get();
        // More slots than skills is normal: with four slots and three skills, the fourth icon and
        // its level label are hidden.
        if (!has) {
            ScreenKit::Show(skillIcons[i], false);
            if (i < skillLevels.size()) ScreenKit::Show(skillLevels[i], false);
            continue;
        }
        const StaticSkillVo* skill = HeroTables::Skill(nowHero->skills[i]->skillId);
        staticSkillVos.push_back(skill); // kept in step with the hero's skills; none without a row
        if (!skill) {
            plat::Log::Error("hero " + std::to_string(nowHero->index) + ": no skill row " +
                             std::to_string(nowHero->skills[i]->skillId));
            ScreenKit::Show(skillIcons[i], false);
            if (i < skillLevels.size()) ScreenKit::Show(skillLevels[i], false);
            continue;
        }
        // Skills with chufaType 0 have pictures per hero type. For an icon "a", a type 2 hero
        // looks for "a_1" and a type 3 hero for "a_3"; other types and other skills use "a"
        // itself.
        const char* suffix = skill->chufaType == 0 ? (row.type == 2 ? "_1" : row.type == 3 ? "_3" : "") : "";
        std::string tex = ScreenKit::TextureName(ResourceManager::GetSkillIcon(skill->icon + suffix));
        // No picture under the suffixed name, so the plain icon is tried.
        if (tex.empty()) tex = ScreenKit::TextureName(ResourceManager::GetSkillIcon(skill->icon));
        // Without a picture the name still tells the window what to draw in its place.
        if (tex.empty()) tex = "PicRes/skillIcon/" + skill->icon;
        if (icon) icon->SetTexture(tex);
        // Shown explicitly, since the former hero may have had no skill in this slot and left it
        // hidden.
        ScreenKit::Show(skillIcons[i], true);
        if (i < skillLevels.size()) ScreenKit::Show(skillLevels[i], true);
    }
}

// For each open, unlocked skill it adds up the level prices the gold can cover, takes off the
// discount and sends one request for the highest level. Levels are not changed here; the labels
// follow when a hero push runs ShowView.
int HeroPanelShuXingComponent::YiJianShengJi() {
    if (!nowHero) return 0;
    int sent = 0;
    const int discount = HeroAttrHooks::UpSkillGoldPricePercent();
    // Positions follow the rows found for the hero's skills, as the static part built them.
    for (size_t i = 0; i < staticSkillVos.size() && i < nowHero->skills.size(); ++i) {
        const SkillVo* skill = nowHero->skills[i].get();
        const StaticSkillVo* row = staticSkillVos[i];
        // Skips a null skill, one without a table row, and skills that are closed or locked.
        if (!skill || !row || !skill->open || skill->skillLock) continue;
        int64_t total = 0;
        // Sums whole levels up to the hero's own level, at undiscounted prices. From skill level 3
        // on a level 6 hero, with prices 100, 200 and 400 and 500 gold, it takes 100 and 200;
        // adding 400 would make 700, so the total stays 300.
        for (int32_t L = skill->skillLevel + 1; L <= nowHero->level; ++L) {
            const int32_t* price = HeroTables::SkillPrice(row->costId, L);
            if (!price || total + *price > Gold()) break; // a level the table lacks ends the sum
            total += *price;
        }
        // A skill can be raised only while it is below both its row's maxLevel and the hero's
        // level. A level 10 skill on a level 10 hero is passed over.
        if (skill->skillLevel < 0 || skill->skillLevel >= row->maxLevel || skill->skillLevel >= nowHero->level)
            continue;
        // The discount is a percentage and the fraction is dropped: 25 percent off 300 is 225, and
        // off 301 it is 225.75, which becomes 225.
        const int64_t discounted =
            static_cast<int64_t>(std::trunc((1.0f - float(discount) / 100.0f) * static_cast<float>(total)));
        if (Gold() < discounted) continue;
        // The request names the hero and the skill and asks for LevelMax. The sum worked out above
        // is not part of it.
        SkillCostPacket pkt(nowHero->index, skill->skillId, SkillCostPacket::LevelMax);
        if (GameMain* gm = GameMain::instance) gm->Send(pkt);
        ++sent;
        if (i < skillIcons.size())
            if (plat::UITexture* icon = skillIcons[i].Get())
                PanelLoader::Instantiate("Effects/jinengSJ/shengjitexiao", icon->gameObject());
    }
    // Played once per press, after the loop, however many skills were raised.
    if (sent > 0 && AudioManager::instance) AudioManager::instance->PlayYinXiao("12_SkillUpgrade", nullptr, true);
    return sent;
}

// Finds the tapped button by comparing objects. Nothing happens until Create has set a hero and a
// row, as most branches need one of them.
void HeroPanelShuXingComponent::BtnClick(plat::GameObject* btn) {
    if (!btn || !nowHero || !staticHero) return;
    const plat::GameObject* b = btn;
    // btn is not null here, so an unset button reference can never match it.
    if (b == btnShuXing.Get()) {
        if (auto* p = Opened<HeroShuXingInfoPanel>(ScreenKit::Open(PANEL_ID::HeroShuXingInfoPanel))) p->Create(nowHero, staticHero, false, 0);
    } else if (b == btnTianfu.Get()) {
        ScreenKit::Open(PANEL_ID::TianFuPanel);
        HeroGuideTips::ClickTip(gameObject(), kTianFuTip);
    } else if (b == btnMianSkill.Get()) {
        if (!SkillsUnlocked()) return ScreenKit::Tip(kLockedTip);
        ScreenKit::Open(PANEL_ID::MainRoleSkillPanel);
    } else if (b == btnSkill.Get()) {
        if (!SkillsUnlocked()) return ScreenKit::Tip(kLockedTip);
        // The Ex screen needs both a HasZhuanSheng6 entry for this hero and a ZhuanShen of at
        // least 5; otherwise the ordinary screen opens.
        const bool ex = HeroTables::HasZhuanSheng6(staticHero->templeteId) && HeroAttrHooks::ZhuanShen() > 4;
        // The skill screen fills itself from the hero screen's hero once it opens.
        ScreenKit::Open(ex ? PANEL_ID::HERO_JINENG_PanelEx : PANEL_ID::HERO_JINENG_Panel);
        HeroGuideTips::ClickTip(gameObject(), kSkillTip);
    } else if (b == btnSkillShengJi.Get()) {
        if (!SkillsUnlocked()) return ScreenKit::Tip(kLockedTip);
        // While the tutorial points at the skill screen, upgrading from here would skip its steps.
        if (HeroGuideTips::Shown(gameObject(), kSkillTip)) return ScreenKit::Tip("正在引导中");
        YiJianShengJi();
    } else if (b == btnSkin.Get()) {
        // A hero without any skin gets a tip, so the skin panel is not opened for it.
        if (!HeroTables::HasSkin(staticHero->templeteId)) return ScreenKit::Tip("该伙伴暂无皮肤，敬请期待");
        ScreenKit::Open(HeroSkinArgs{nowHero});
    } else if (b == btnZhuanJi.Get()) {
        ScreenKit::Open(PANEL_ID::HERO_JUQING_PANEL);
    } else if (b == btnLiHui.Get()) {
        if (auto* p = Opened<HeroLiHuiPanel>(ScreenKit::Open(PANEL_ID::HeroLiHuiPanel))) p->Create(*staticHero);
    }
}

// The flag counts only while the main role is shown. For another hero, or before the first Create,
// it is ignored and the dot keeps its state.
void HeroPanelShuXingComponent::UpdateTianFuPt(bool show) {
    if (nowHero && nowHero->isMainRole) ScreenKit::Show(tianFuPt, show);
}
void HeroPanelShuXingComponent::UpdateJiNengMainPt(bool show) {
    if (nowHero && nowHero->isMainRole) ScreenKit::Show(jiNengMainPt, show);
}
// The opposite test: this dot belongs to the skill button of heroes other than the main role.
void HeroPanelShuXingComponent::UpdateJiNengHeroPt(bool show) {
    if (nowHero && !nowHero->isMainRole) ScreenKit::Show(jiNengHeroPt, show);
}
