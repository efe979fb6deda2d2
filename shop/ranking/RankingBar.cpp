/*
 * Draws a row of the general ranking boards and runs its line-up popup. Create takes the RankVo
 * out of a std::any, closes the popup and calls Show, which switches the groups by
 * RankingPanel::nowRankType and fills the labels and skill slots. The line-up icons are not filled
 * there but by FillLineUp when a click opens the popup, from the rankVo held at that moment.
 * Clicks on the row, the popup and the hero icons all arrive in BtnClick, which tells them apart
 * by the object.
 */
#include "shop/ranking/RankingBar.h"

#include "hero/attr/HeroTables.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/skill/HeroSkillTables.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankVo.h"
#include "shop/ranking/RankingPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The asset's name when it is a picture; else the path itself, so a window still names it.
std::string Picture(const AssetPtr& asset, const std::string& fallback) {
    return asset && asset->kind == plat::AssetKind::Texture ? asset->name : fallback;
}

// One flag for each group that Show switches. The table there fills these by position, so
// reordering the fields changes what the boards display.
struct KindLook {
    bool skill, hero, wujin, map, zhanli, pvp;
};

} // namespace

void RankingBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("heroGroup", heroGroup);
    v.Field("heroIcons", heroIcons);
    v.Field("skillGroup", skillGroup);
    v.Field("skillIcons", skillIcons);
    v.Field("skillTypes", skillTypes);
    v.Field("txtRank", txtRank);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("mapGroup", mapGroup);
    v.Field("txtMap", txtMap);
    v.Field("txtMapLevel", txtMapLevel);
    v.Field("txtWuJinLevel", txtWuJinLevel);
    v.Field("txtWeiShangBang", txtWeiShangBang);
    v.Field("txtLv", txtLv);
    v.Field("txtName", txtName);
    v.Field("groupPVP", groupPVP);
    v.Field("imgRank", imgRank);
    v.Field("imgRankName", imgRankName);
    v.Field("txtPVPJiFen", txtPVPJiFen);
    v.Field("btnInfo", btnInfo);
    v.Field("objTeamMember", objTeamMember);
    v.Field("heroStar", heroStar);
}

void RankingBar::Start() {
    EndlessScrollerBar::Start();
    auto bind = [&](plat::GameObject* go) {
        if (!go) return;
        BindTap(this, go, "BtnClick", &RankingBar::BtnClick);
    };
    for (const auto& icon : heroIcons)
        if (HeroIcon* i = icon.Get()) bind(i->gameObject());
    // The popup is bound too, so that a tap on the popup itself can close it.
    bind(btnInfo.Get());
    ScreenKit::Show(btnInfo, false);
}

void RankingBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and the row then
    // keeps its earlier rankVo. The held type must be exactly std::shared_ptr<RankVo>.
    if (const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data)) rankVo = *vo;
    // A reused row shows another player: its popup starts closed.
    ScreenKit::Show(btnInfo, false);
    Show();
}

const char* RankingBar::SkillBadge(int chufaType, int talentType) {
    static const char* const active[] = {"jineng (1)", "jineng (24)", "jineng (20)"};
    static const char* const passive[] = {"jineng (22)", "jineng (23)", "jineng (21)"};
    // Talent types 1 to 3 index the tables after subtracting one, so SkillBadge(2, 3) reads
    // passive[2], "jineng (21)". The result is never null, which lets callers test its first
    // character.
    if (talentType < 1 || talentType > 3) return "";
    if (chufaType == 1) return active[talentType - 1];
    if (chufaType == 2) return passive[talentType - 1];
    return "";
}

void RankingBar::Show() {
    PATCH_HOOK("RankingBar.Show", this);
    if (!rankVo) return;
    const RankVo& vo = *rankVo;
    const int kind = RankingPanel::nowRankType;
    // Kind 5 has its own row class, RankingBossBar, so this one leaves its widgets alone.
    if (kind == 5) return;
    static const KindLook looks[] = {
        {false, true, false, true, false, false},  // 1 campaign
        {false, true, true, false, false, false},  // 2 endless tower
        {true, false, false, false, true, false},  // 3 power
        {false, true, false, false, false, true},  // 4 arena
    };
    // For a kind outside 1 to 4 the groups keep the visibility they had, while the texts below are
    // still filled. The check also keeps the index into looks within its four entries.
    if (kind >= 1 && kind <= 4) {
        const KindLook& l = looks[kind - 1];
        ScreenKit::Show(skillGroup, l.skill);
        ScreenKit::Show(heroGroup, l.hero);
        if (txtWuJinLevel) txtWuJinLevel->gameObject()->SetActive(l.wujin);
        ScreenKit::Show(mapGroup, l.map);
        if (txtZhanLi) txtZhanLi->gameObject()->SetActive(l.zhanli);
        ScreenKit::Show(groupPVP, l.pvp);
    }
    RankRowUi::DrawArenaTier(imgRank.Get(), imgRankName.Get(), txtPVPJiFen.Get(), vo.jjJifen);
    ScreenKit::Text(txtWuJinLevel, std::to_string(vo.wujingLevel) + "关");
    // Parts is filled by position in the order of its declaration. Several members have the same
    // label type, so swapping two of them would still compile and put texts in the wrong place.
    RankRowUi::Draw({iconHead.Get(), txtRank.Get(), txtWeiShangBang.Get(), txtLv.Get(), txtName.Get(), heroStar.Get(),
                       objTeamMember.Get()},
                      vo);
    ScreenKit::Text(txtZhanLi, std::to_string(vo.mainRoleZhanli));

    // Slots 0 to 2 take the zhuDong skills and slots 3 and 4 the beiDong ones, so beiDongSkills[0]
    // lands in slot 3. Extra skills are ignored.
    for (size_t s = 0; s < 3 && s < vo.zhuDongSkills.size(); ++s) ShowSkill(s, vo.zhuDongSkills[s]);
    for (size_t s = 3; s < 5 && s - 3 < vo.beiDongSkills.size(); ++s) ShowSkill(s, vo.beiDongSkills[s - 3]);

    RankRowUi::DrawMap(txtMap.Get(), txtMapLevel.Get(), vo.openLevel);
}

void RankingBar::ShowSkill(size_t slot, int32_t skillId) {
    // The icon and badge lists may differ in length; a slot beyond either simply has no such
    // widget.
    plat::UITexture* icon = slot < skillIcons.size() ? skillIcons[slot].Get() : nullptr;
    plat::UISprite* badge = slot < skillTypes.size() ? skillTypes[slot].Get() : nullptr;
    // Id 0 is an empty slot: the badge is hidden and the "kong" picture replaces the icon of an
    // earlier skill.
    if (skillId == 0) {
        if (badge) badge->gameObject()->SetActive(false);
        if (icon) icon->SetTexture(Picture(ResourceManager::GetPicRes("kong"), "PicRes/kong"));
        return;
    }
    const StaticSkillVo* skill = HeroTables::Skill(skillId);
    if (!skill) return;
    if (icon) icon->SetTexture(Picture(ResourceManager::GetSkillIcon(skill->icon), "PicRes/skillIcon/" + skill->icon));
    if (!badge) return;
    // Hidden before the talent lookup, so the early return below cannot leave the badge of an
    // earlier skill showing.
    badge->gameObject()->SetActive(false);
    const StaticHeroTianFuVo* talent = HeroSkillTables::TianFuBySkill(skillId);
    if (!talent || (skill->chufaType != 1 && skill->chufaType != 2)) return;
    // A talent type without a badge of its own keeps the sprite the slot had.
    if (const char* name = SkillBadge(skill->chufaType, talent->type); *name) badge->SetSpriteName(name);
    badge->gameObject()->SetActive(true);
}

void RankingBar::FillLineUp() {
    size_t next = 0;
    if (rankVo)
        for (const auto& hero : rankVo->heros) {
            if (next >= heroIcons.size()) break;
            // The main role is passed over without using up an icon: with the main role, A and B
            // in three icons, the result is A, B and an empty one. A null hero does use an icon,
            // drawn empty.
            if (hero && hero->templateId == kMainRoleTemplate) continue;
            RankRowUi::DrawHeroIcon(heroIcons[next++].Get(), hero);
        }
    // The row is reused, so icons left over must be emptied or they would show heroes of an
    // earlier player.
    for (; next < heroIcons.size(); ++next) RankRowUi::DrawHeroIcon(heroIcons[next].Get(), nullptr);
}

void RankingBar::BtnClick(plat::GameObject* obj) {
    // The base class is given the row's own object, whichever child was tapped.
    EndlessScrollerBar::BtnClick(gameObject());
    if (!obj) return;
    // Hero icons are tested first and return, so looking at a hero leaves the popup open.
    for (const auto& ref : heroIcons)
        if (HeroIcon* icon = ref.Get(); icon && icon->gameObject() == obj) {
            RankRowUi::OpenHeroInfo(*icon);
            return;
        }
    plat::GameObject* popup = btnInfo.Get();
    if (obj == gameObject()) {
        // A click on the row toggles: an open popup closes here, a closed one is shown and filled
        // below.
        if (popup && popup->activeSelf()) {
            popup->SetActive(false);
            return;
        }
        ScreenKit::Show(btnInfo, true);
        FillLineUp();
    } else if (obj == popup) {
        // popup needs no test here: obj is not null and equals it.
        popup->SetActive(false);
    }
}
