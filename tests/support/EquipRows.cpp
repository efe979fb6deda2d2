/*
 * Appends hand-made equipment rows to the static tables for tests.
 */
#include "support/EquipRows.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"

namespace testsupport {

StaticEquipVo& AddEquipRow(StaticDataPool& tables, int32_t id, int32_t wareType, int32_t color, int32_t set,
                           int32_t zhuangdeng, const std::string& name) {
    if (!tables.staticEquipPool) tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    // Ids are not compared, so a second call with the same id adds a second row.
    StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
    r.id = r.templateId = id;
    r.name = name;
    r.wareType = wareType;
    // wareType 9 gives warePos 7, while 3 gives 3.
    r.warePos = wareType == 9 ? 7 : wareType;
    r.color = color;
    r.taozhuangId = set;
    r.zhuangdeng = zhuangdeng;
    return r;
}

} // namespace testsupport
