/*
 * Registers the overlay components once per process and points three BuZhenVo hooks at the
 * level-up panel. Only startTotalZhanLi opens the panel. The other two look for one that is
 * already there and drop their data without it, so a rise has to begin with startTotalZhanLi.
 */
#include "campaign/level/RegisterLevelUp.h"

#include "battle/lineup/BuZhenVo.h"
#include "battle/lineup/RegisterBuZhen.h"
#include "campaign/level/LevelUpAnimPanel.h"
#include "campaign/level/ShuXingUpTip.h"
#include "campaign/level/ZhanLiUpAnim.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
LevelUpAnimPanel* OpenPanel() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::LevelUpAnimPanel) : nullptr;
    return go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
}
} // namespace

// Later calls return at once and so do not restore hooks that were cleared; InstallLevelUpHooks
// does that.
void RegisterLevelUp() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBuZhen();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<LevelUpAnimPanel>();
    r.Register<ShuXingUpTip>();
    r.Register<ZhanLiUpAnim>();
    InstallLevelUpHooks();
}

void InstallLevelUpHooks() {
    BuZhenVo::hooks.startTotalZhanLi = [](int32_t rise) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::LevelUpAnimPanel);
        LevelUpAnimPanel* panel = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
        if (panel) panel->StartTotalZhanLi(rise);
        // True tells the model that the overlay took the rise; false means that the panel or its
        // component was missing.
        return panel != nullptr;
    };
    BuZhenVo::hooks.addTotal = [](int32_t rise) {
        if (LevelUpAnimPanel* p = OpenPanel()) p->AddTotal(rise);
    };
    BuZhenVo::hooks.createShuXing = [](const std::vector<AttributeVo>& atts) {
        if (LevelUpAnimPanel* p = OpenPanel()) p->CreateShuXing(atts);
    };
}
