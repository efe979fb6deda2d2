/*
 * Finds table rows through the shared StaticDataPool, testing the pool and then the single table
 * before the lookup. Nothing is cached here, so a call sees the tables loaded at that moment, and
 * callers must test the pointer before use.
 */
#include "equip/model/EquipTableRows.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/text/EquipVo.h"

const StaticEquipVo* EquipTableRows::Row(int32_t templateId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticEquipPool ? tables->staticEquipPool->GetStaticDataVo(templateId) : nullptr;
}

const StaticEquipVo* EquipTableRows::Row(const EquipVo& equip) { return Row(equip.equipTemlateId); }

const StaticEquipTaoZhuangVo* EquipTableRows::Set(int32_t taozhuangId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticEquipTaoZhuangPool ? tables->staticEquipTaoZhuangPool->GetStaticDataVo(taozhuangId)
                                                      : nullptr;
}

// Zero covers both missing tables and an unknown template; the caller cannot tell them apart.
int32_t EquipTableRows::WareType(const EquipVo& equip) {
    const StaticEquipVo* row = Row(equip);
    return row ? row->wareType : 0;
}
