/*
 * Holds the hub's single shared record and the small searches over its parts. The searches are
 * linear and return the first match, with a fixed answer when nothing matches. CopyLineUp is the
 * one writer here and refreshes the line-up copy that GetHeroNum counts.
 */
#include "hub/HubReads.h"

#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"

HubReads& HubReads::Get() {
    static HubReads reads;
    return reads;
}

int32_t HubReads::LianZhi::GetLianZhiNonePos(int32_t itemId) const {
    // When the refining model has supplied its own search, that answer is final and the cells are
    // not consulted.
    if (nonePos) return nonePos(itemId);
    // A slot already refining this item takes more; otherwise the first empty one.
    for (const auto& s : cells)
        if (s.itemId == itemId && !s.tip) return s.id;
    for (const auto& s : cells)
        if (s.itemId == 0) return s.id;
    return -1;
}

int32_t HubReads::XinYang::GetLevel(int32_t zhuanshen) const {
    // levels[0] belongs to rebirth 12, so 15 reads levels[3]. Counts below 12, above 20 or past
    // the end of the list give 0.
    const int32_t k = zhuanshen - 12;
    return k >= 0 && k < int32_t(levels.size()) && zhuanshen <= 20 ? levels[k] : 0;
}

const HubReads::ZhuZhanVo* HubReads::ZhuZhan::GetZuZhan(int32_t templateId) const {
    for (const auto& c : cells)
        if (c.heroTemplateId == templateId) return &c;
    return nullptr;
}

int32_t HubReads::ShopData::HadBuyNum(int32_t recordId) const {
    for (const auto& [id, n] : bought)
        if (id == recordId) return n;
    return 0;
}

const int32_t* HubReads::TianFu::GetSkillLevel(int32_t id) const {
    for (const auto& entry : tianfus)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

int HubReads::GetHeroNum() const {
    int n = 0;
    for (int i : zhenRong)
        if (i != 0) ++n;
    return n;
}

void HubReads::CopyLineUp(const DataPool& pool) {
    if (!pool.buzhenVo) return;
    HubReads& hub = Get();
    hub.zhanli = pool.buzhenVo->GetZhanLi();
    hub.nowFuBenIndex = pool.buzhenVo->nowFuBenIndex;
    const std::vector<int32_t>& main = pool.buzhenVo->GetZhenRong(0);
    // Slots beyond the end of a shorter line-up are set to 0, so no hero from the previous copy
    // remains.
    for (size_t i = 0; i < hub.zhenRong.size(); ++i) hub.zhenRong[i] = i < main.size() ? main[i] : 0;
}
