#include "herocraft/collection/EnemyInfoPanel.h"

#include <algorithm>

#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "ui/panels/UIManager.h"

void EnemyInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupHero", groupHero);
    v.Field("btnHeroLeft", btnHeroLeft);
    v.Field("btnHeroRight", btnHeroRight);
    v.Field("txtName", txtName);
    v.Field("txtSkillName", txtSkillName);
    v.Field("txtSkillDesc", txtSkillDesc);
    v.Field("skillIcon", skillIcon);
}

void EnemyInfoPanel::OnCreated() {
    BasePanel::OnCreated();
    BindClick(btnHeroLeft.Get(), "OnLeft", &EnemyInfoPanel::OnLeft);
    BindClick(btnHeroRight.Get(), "OnRight", &EnemyInfoPanel::OnRight);
}

void EnemyInfoPanel::OnDestroyed() {
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    heroView = {};
    BasePanel::OnDestroyed();
}

void EnemyInfoPanel::ClosePanel() {
    BasePanel::ClosePanel();
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroTypeInfoPanel);
}

void EnemyInfoPanel::Create(const StaticEnemyInfoVo* enemy, std::vector<const StaticEnemyInfoVo*> list) {
    staticEnemyVo = enemy;
    enemyList = std::move(list);
    ShowView();
}

void EnemyInfoPanel::ShowView() {
    Dispatch("ShowView", [&] {
        ScreenKit::Show(btnHeroLeft, !enemyList.empty());
        ScreenKit::Show(btnHeroRight, !enemyList.empty());
        if (!staticEnemyVo) return;
        if (SpineHeroView* v = heroView.Get()) v->Destroy();
        heroView = {};
        if (plat::GameObject* parent = groupHero.Get())
            if (plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {0, 0, 0}, {1, 1, 1}))
                if (SpineHeroView* view = go->GetComponent<SpineHeroView>()) {
                    view->CreateEnemy(*staticEnemyVo);
                    const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
                    view->ChangeRanderQ((own ? own->depth() : 0) + 10);
                    heroView = plat::Ref<SpineHeroView>(view);
                }
        ScreenKit::Text(txtName, staticEnemyVo->name);
        ScreenKit::Text(txtSkillName, staticEnemyVo->skillName);
        ScreenKit::Text(txtSkillDesc, staticEnemyVo->skillDesc);
        if (plat::UITexture* t = skillIcon.Get()) {
            const AssetPtr a = ResourceManager::GetSkillIcon(staticEnemyVo->skillIcon);
            t->SetTexture(a ? a->name : std::string());
        }
    });
}

void EnemyInfoPanel::Step(int by) {
    if (enemyList.empty()) return;
    const int n = int(enemyList.size());
    const auto it = std::find(enemyList.begin(), enemyList.end(), staticEnemyVo);
    int next;
    if (it == enemyList.end()) next = by < 0 ? n - 1 : 0;
    else next = ((int(it - enemyList.begin()) + by) % n + n) % n;
    Create(enemyList[size_t(next)], enemyList);
}

void EnemyInfoPanel::OnLeft(plat::GameObject*) { Step(-1); }
void EnemyInfoPanel::OnRight(plat::GameObject*) { Step(1); }
