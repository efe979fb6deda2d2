#include "app/ClientFeatures.h"

#include "account/RegisterAccount.h"
#include "battle/BattleComponents.h"
#include "boot/RegisterBoot.h"
#include "core/CoreComponents.h"
#include "hero/HeroComponents.h"
#include "hub/RegisterHub.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/PreviewComponents.h"
#include "startup/StartupServices.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UiRegistration.h"

void RegisterClientFeatures() {
    plat::RegisterPlatformComponents();
    RegisterCoreComponents(plat::ComponentRegistry::Global());
    RegisterStartupComponents(plat::ComponentRegistry::Global());
    RegisterStartupServices();
    RegisterUiComponents();
    RegisterUiFeature();
    RegisterAccountFeature(plat::ComponentRegistry::Global());
    RegisterBootFeature(plat::ComponentRegistry::Global());
    RegisterHubFeature(plat::ComponentRegistry::Global());
    RegisterBattleComponents(plat::ComponentRegistry::Global());
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    RegisterPreviewComponents(plat::ComponentRegistry::Global());
}
