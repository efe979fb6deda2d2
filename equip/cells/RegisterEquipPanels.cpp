/*
 * Hands the component types of the equipment cells, detail and compare panels, and the refining
 * panel to the component registry in one call.
 */
#include "equip/cells/RegisterEquipPanels.h"

#include "equip/cells/EquipBodyCell.h"
#include "equip/cells/EquipCell.h"
#include "equip/cells/EquipChangeBar.h"
#include "equip/cells/EquipChangeCell.h"
#include "equip/cells/EquipNowWareBar.h"
#include "equip/cells/NormalEquipSelectPanel.h"
#include "equip/info/EquipCompareFit.h"
#include "equip/info/EquipConfigInfoOneCell.h"
#include "equip/info/EquipConfigInfoOnePanel.h"
#include "equip/info/EquipConfigInfoTwoPanel.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipInfoPanel.h"
#include "equip/info/EquipInfoTwoPanel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The caller owns the registry; it is used only during this call and no reference is kept. The
// forge panels EquipChangePanel and EquipRongLianPanel are not in this list. A new component of
// these screens needs its own line here, together with the include of its header.
void RegisterEquipPanels(plat::ComponentRegistry& registry) {
    registry.Register<EquipBodyCell>();
    registry.Register<EquipCell>();
    registry.Register<EquipChangeCell>();
    registry.Register<EquipChangeBar>();
    registry.Register<EquipNowWareBar>();
    registry.Register<NormalEquipSelectPanel>();
    registry.Register<EquipInfoOneCell>();
    registry.Register<EquipConfigInfoOneCell>();
    registry.Register<EquipCompareFit>();
    registry.Register<EquipInfoOnePanel>();
    registry.Register<EquipConfigInfoOnePanel>();
    registry.Register<EquipInfoPanel>();
    registry.Register<EquipInfoTwoPanel>();
    registry.Register<EquipConfigInfoTwoPanel>();
    registry.Register<EquipXiLianPanel>();
}
