#include "startup/config/StaticFeiJiGameLevelPool.h"

#include "platform/runtime/Log.h"
#include "startup/config/TableLookup.h"

namespace {

std::vector<FeiJiRoleConfigVo> Spawns(std::string_view cell, size_t column) {
    std::vector<FeiJiRoleConfigVo> list;
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) {
        if (!item.empty()) list.emplace_back(item, column);
    });
    return list;
}

} // namespace

FeiJiRoleConfigVo::FeiJiRoleConfigVo(std::string_view cell, size_t column) {
    CellParts p(cell, '|', column);
    id = p.NextInt();
    std::string_view n = p.Next();
    if (!n.empty()) num = TableCells::IntOf(n, column);
    if (p.HasNext()) x = p.NextInt();
}

StaticFeiJiGameLevelVo::StaticFeiJiGameLevelVo(const TableCells& c) {
    startDis = c.Int(0);
    endDis = c.Int(1);
    enemies = Spawns(c.At(2), 2);
    items = Spawns(c.At(3), 3);
    ifTip = c.FlagTrue(4);
}

const StaticFeiJiGameLevelVo* StaticFeiJiGameLevelPool::GetStaticDataVo(float dis) const {
    if (datapool.empty()) plat::Log::Info("为空-1");
    auto* row = TableLookup::FirstMatch(datapool, [&](const StaticFeiJiGameLevelVo& r) {
        return static_cast<float>(r.startDis) <= dis && dis < static_cast<float>(r.endDis);
    });
    if (!row) plat::Log::Info("返回了空");
    return row;
}

StaticFeiJiGameLevelVo StaticFeiJiGameLevelPool::GetEmpty() {
    StaticFeiJiGameLevelVo empty;
    empty.startDis = -1;
    empty.endDis = -1;
    return empty;
}
