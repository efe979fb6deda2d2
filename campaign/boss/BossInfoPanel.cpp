/*
 * Fills the popup's skill slots from one boss row and routes its three buttons. Create keeps the
 * row, and a later click on the story button uses it to look up the boss's hero.
 */
#include "campaign/boss/BossInfoPanel.h"

#include "campaign/boss/BossScreen.h"
#include "campaign/boss/BossSkillRow.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "startup/config/StaticBossBattlePool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroJuQingArgs.h"
#include "ui/widgets/ScreenKit.h"

void BossInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnClose", btnClose);
    v.Field("btnRule", btnRule);
    v.Field("btnZhuanJi", btnZhuanJi);
    v.Field("skills", skills);
}

void BossInfoPanel::Start() {
    for (const auto& b : {btnClose, btnRule, btnZhuanJi})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &BossInfoPanel::BtnClick);
}

// The row is held by pointer, not copied, so it must outlive the panel. All slots are hidden
// first, so a null row or a shorter skill list leaves no earlier skill on show.
void BossInfoPanel::Create(const StaticBossBattleVo* row) {
    staticBossBattleVo = row;
    for (const auto& s : skills)
        if (BossSkillRow* r = s.Get()) r->gameObject()->SetActive(false);
    if (!row) return;
    // Stops at the shorter list: five skills with four slots show the first four.
    for (size_t i = 0; i < row->skillInfo.size() && i < skills.size(); ++i)
        if (BossSkillRow* r = skills[i].Get()) {
            r->Show(row->skillInfo[i]);
            r->gameObject()->SetActive(true);
        }
}

// Buttons are told apart by object name, so renaming one of these objects silently disconnects its
// action.
void BossInfoPanel::BtnClick(plat::GameObject* button) {
    if (!button || !UIManager::instance) return;
    const std::string& name = button->name();
    if (name == "btnClose") {
        UIManager::instance->Destroy(PANEL_ID::BossInfoPanel);
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::BossBattleInfoPanel);
    } else if (name == "btnZhuanJi") {
        // The book on the boss's own hero; without its row it shows the hero screen's.
        const StaticHeroVo* row = staticBossBattleVo ? BossScreen::Hero(staticBossBattleVo->templateId) : nullptr;
        if (row) ScreenKit::Open(HeroJuQingArgs{row});
        else ScreenKit::Open(PANEL_ID::HERO_JUQING_PANEL);
    }
}

void BossInfoPanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
