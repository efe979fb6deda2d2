/*
 * Registers the forge's component types with the registry the caller passes in. It includes the
 * full header of each type because the Register template is instantiated with it.
 */
#include "equip/forge/RegisterForgeParts.h"

#include "equip/forge/EquipChangePanel.h"
#include "equip/forge/EquipRongLianPanel.h"
#include "equip/forge/JianDingEquip.h"
#include "equip/forge/JianDingEquipCell.h"
#include "equip/forge/JianDingEquipCellNew.h"
#include "equip/forge/JianDingEquipNew.h"
#include "equip/forge/JianDingResultBar.h"
#include "equip/forge/JianDingResultPanel.h"
#include "equip/forge/JianDingTaoZhuangListPanel.h"
#include "equip/forge/QuickRongLianPanel.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/forge/RongLianEquipSelectBar.h"
#include "equip/forge/RongLianEquipSelectCell.h"
#include "equip/forge/RongLianSetPanel.h"
#include "platform/templates/ComponentRegistry.h"

// A component added to the forge needs its header included above and a line here, or this function
// will not make it known to the registry. The registry belongs to the caller and is only used
// during the call.
void RegisterForgeParts(plat::ComponentRegistry& registry) {
    registry.Register<EquipRongLianPanel>();
    registry.Register<RongLianEquip>();
    registry.Register<RongLianEquipSelectBar>();
    registry.Register<RongLianEquipSelectCell>();
    registry.Register<QuickRongLianPanel>();
    registry.Register<RongLianSetPanel>();
    registry.Register<JianDingEquip>();
    registry.Register<JianDingEquipCell>();
    registry.Register<JianDingEquipNew>();
    registry.Register<JianDingEquipCellNew>();
    registry.Register<JianDingResultPanel>();
    registry.Register<JianDingResultBar>();
    registry.Register<JianDingTaoZhuangListPanel>();
    registry.Register<EquipChangePanel>();
}
