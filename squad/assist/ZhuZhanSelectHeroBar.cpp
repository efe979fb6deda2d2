/*
 * Fills one list row with up to five main heroes and opens the assist screen of the one clicked.
 * Create receives the heroes as a std::any and keeps them in places, whose order matches heroIcons
 * and pts, so BtnClick can find the hero from the icon that was hit. Owned and Awakened decide
 * both the grey state of an icon and whether a click is let through; the main character is exempt
 * from both.
 */
#include "squad/assist/ZhuZhanSelectHeroBar.h"

#include <algorithm>
#include <memory>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "herocraft/awaken/JueXingModel.h"
#include "hub/reddot/RedPointTool.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanPanel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void ZhuZhanSelectHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("heroIcons", heroIcons);
    v.Field("pts", pts);
}

void ZhuZhanSelectHeroBar::Start() {
    EndlessScrollerBar::Start();
    for (auto& ref : heroIcons)
        if (HeroIcon* icon = ref.Get())
            BindTap(this, icon->gameObject(), "BtnClick", &ZhuZhanSelectHeroBar::BtnClick);
}

// Looks among the player's heroes first, then among those held in the assist records, so a hero
// found only there still counts as owned.
bool ZhuZhanSelectHeroBar::Owned(int32_t templateId) {
    const DataPool* p = DataPool::instance;
    if (p && p->heroModel && !p->heroModel->GetHeroByTemplateId(templateId).empty()) return true;
    const ZhuZhanModel* m = ZhuZhanModel::Current();
    return m && !m->GetHerosVo(templateId).empty();
}

// False as well when the awakening model does not exist.
bool ZhuZhanSelectHeroBar::Awakened(int32_t templateId) {
    const JueXingModel* m = JueXingModel::Current();
    return m && std::find(m->heros.begin(), m->heros.end(), templateId) != m->heros.end();
}

void ZhuZhanSelectHeroBar::Create(const std::any& data) {
    // The type must match exactly what the panel packs, a vector of const StaticHeroVo pointers;
    // anything else yields an empty row.
    const auto* given = std::any_cast<std::vector<const StaticHeroVo*>>(&data);
    places = given ? *given : std::vector<const StaticHeroVo*>{};
    // Pads with null to exactly five, so the loop below can index places without another check.
    places.resize(5, nullptr);
    for (size_t i = 0; i < heroIcons.size() && i < 5; ++i) {
        HeroIcon* icon = heroIcons[i].Get();
        if (!icon) continue;
        const StaticHeroVo* row = places[i];
        // Stays null for an empty place, and CreateRankIcon is still called, so a reused row does
        // not depend on the hero it showed before.
        std::shared_ptr<SimpleHeroVo> vo;
        if (row) {
            vo = std::make_shared<SimpleHeroVo>();
            vo->templateId = row->templeteId;
        }
        icon->CreateRankIcon(vo);
        const bool main = row && row->templeteId == ZhuZhanVo::kMainRoleTemplate;
        const bool lit = row && (main || (Awakened(row->templeteId) && Owned(row->templeteId)));
        if (row) AITool::SetImgGrey(icon->gameObject(), !lit);
        // A red dot needs a lit icon: an empty place or a grey hero hides it without asking
        // RedPointTool.
        if (i < pts.size()) ScreenKit::Show(pts[i], lit && RedPointTool::ZhuZhanCell(row->templeteId));
    }
}

void ZhuZhanSelectHeroBar::BtnClick(plat::GameObject* goObj) {
    // The base class is given the row's own object, not the icon that was clicked.
    EndlessScrollerBar::BtnClick(gameObject());
    for (size_t i = 0; i < heroIcons.size() && i < places.size(); ++i) {
        HeroIcon* icon = heroIcons[i].Get();
        if (!icon || icon->gameObject() != goObj) continue;
        const StaticHeroVo* row = places[i];
        if (!row) return;
        const bool main = row->templeteId == ZhuZhanVo::kMainRoleTemplate;
        // Ownership is tested before awakening, so a hero that fails both gets the message about
        // not being owned.
        if (!main && !Owned(row->templeteId)) return ScreenKit::Tip("还未获得该伙伴");
        if (!main && !Awakened(row->templeteId)) return ScreenKit::Tip("觉醒后开放助战系统");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuZhanPanel);
        if (!go) return;
        if (auto* screen = go->GetComponent<ZhuZhanPanel>()) screen->Create(row);
        // The list closes only once the assist screen has opened; if opening fails, the player
        // stays in the list.
        ScreenKit::Close(PANEL_ID::ZhuZhanSelectHeroPanel);
        return;
    }
}
