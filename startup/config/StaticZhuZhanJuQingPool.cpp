#include "startup/config/StaticZhuZhanJuQingPool.h"

#include "startup/config/TableLookup.h"

StaticZhuZhanJuQingVo::StaticZhuZhanJuQingVo(const TableCells& c) {
    templateId = c.Int(0);
    // Pairs of speaker id and lines; a pair without a speaker is skipped, a lone last column ignored.
    for (size_t i = 1; i + 1 < c.Count(); i += 2) {
        std::string_view speaker = c.At(i);
        if (speaker.empty() || speaker == "null") continue;
        juqings.emplace_back(c.Int(i), c.At(i + 1));
    }
}

const StaticZhuZhanJuQingVo* StaticZhuZhanJuQingPool::GetStaticDataVo(int32_t templateId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhuZhanJuQingVo& r) { return r.templateId == templateId; });
}
