/*
 * Builds equipment rows from table cells and answers queries by id, by set and by wear position.
 * The id lookup grows an index as it goes, while the two set queries scan the rows and leave the
 * index alone.
 */
#include "startup/config/StaticEquipPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/TableLookup.h"

StaticEquipVo::StaticEquipVo(const TableCells& c) {
    id = c.Int(0);
    templateId = c.Int(1);
    name = c.Text(2);
    icon = c.Text(3);
    color = c.Int(4);
    wareType = c.Int(5);
    att1 = c.AttributeList(6);
    att2 = c.AttributeList(7);
    att3 = c.AttributeList(8);
    att4 = c.AttributeList(9);
    taozhuangId = c.Int(10);
    ronglian = c.Int(11);
    zhuangdeng = c.Int(12);
    desc1 = c.Text(13);
    desc = c.Text(14);
    if (c.Has(17)) zhuanshen = c.Int(17);
    // Type 9 is worn in position 7, as type 7 is; other types are their own position.
    warePos = wareType == 9 ? 7 : wareType;
    atts.reserve(4);
    // Lines without attributes are skipped, so an index in atts need not match the line's number.
    for (const auto* line : {&att1, &att2, &att3, &att4})
        if (!line->empty()) atts.push_back(line->front());
}

const StaticEquipVo* StaticEquipPool::GetStaticDataVo(int32_t id) const {
    // Fewer rows than were indexed means stored positions may lie past the end, so the index is
    // rebuilt.
    if (indexed_ > datapool.size()) {
        byId_.clear();
        indexed_ = 0;
    }
    // try_emplace keeps the earliest position of a duplicate id, which agrees with the scan below.
    for (; indexed_ < datapool.size(); ++indexed_) byId_.try_emplace(datapool[indexed_].id, indexed_);
    if (auto it = byId_.find(id); it != byId_.end() && it->second < datapool.size() && datapool[it->second].id == id)
        return &datapool[it->second];
    return TableLookup::FirstMatch(datapool, [&](const StaticEquipVo& r) { return r.id == id; });
}

std::vector<const StaticEquipVo*> StaticEquipPool::GetTaoZhuangData(int32_t taoZhuangId) const {
    // Pieces outside a set carry 0, so matching on it would return them as one set.
    if (taoZhuangId == 0) return {};
    return TableLookup::AllMatches(datapool, [&](const StaticEquipVo& r) { return r.taozhuangId == taoZhuangId; });
}

std::vector<const StaticEquipVo*> StaticEquipPool::GetTaoZhuangByPos(int32_t pos) const {
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    return TableLookup::AllMatches(datapool, [&](const StaticEquipVo& r) {
        return r.warePos == pos && r.taozhuangId != 0 && r.zhuanshen == zhuanshen;
    });
}
