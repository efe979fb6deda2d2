/*
 * Shared helpers between the skill screens and the data pool, panels and effects. Heroes are
 * looked up through the hero model by index, and a missing pool or model gives null instead of
 * failing.
 */
#include "hero/skill/SkillUi.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

std::shared_ptr<HeroVo> SkillUi::FetchHero(int32_t index) {
    DataPool* pool = DataPool::instance;
    return pool && pool->heroModel ? pool->heroModel->GetHero(index) : nullptr;
}

std::shared_ptr<HeroVo> SkillUi::PanelHero() {
    DataPool* pool = DataPool::instance;
    // The stored pointer serves only to read the index; the record returned is the one the model
    // holds now. The pointer must therefore still be valid when this is called.
    const HeroVo* h = pool && pool->uiData ? pool->uiData->nowHeroPanelHero : nullptr;
    return h ? FetchHero(h->index) : nullptr;
}

void SkillUi::SetPanelHero(HeroVo* hero) {
    if (DataPool* pool = DataPool::instance; pool && pool->uiData) pool->uiData->nowHeroPanelHero = hero;
}

std::shared_ptr<SkillVo> SkillUi::FindSkill(const HeroVo& hero, int32_t skillId) {
    for (const auto& s : hero.skills)
        if (s && s->skillId == skillId) return s;
    return nullptr;
}

void SkillUi::Confirm(const std::string& text, std::function<void()> ok) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ConfirmPanel);
    auto* panel = go ? go->GetComponent<ConfirmPanel>() : nullptr;
    if (!panel) return;
    // The function sits in a shared pointer, so copies of the callback share one ok and it lives
    // as long as they do. It is called unchecked, so ok must not be empty.
    auto fn = std::make_shared<std::function<void()>>(std::move(ok));
    panel->Create(text, CallBackFunctionWithObject::Keyed(panel, 1, [fn](const EventParam&) { (*fn)(); }));
}

void SkillUi::PlayUpgradeEffect(plat::GameObject* parent, plat::Vec3 pos) {
    if (!parent) return;
    if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/jinengSJ/shengjitexiao", parent)) {
        eft->SetLocalPosition(pos);
        eft->SetLocalScale({1, 1, 1});
    }
}
