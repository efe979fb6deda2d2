#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "core/BasePacket.h"
#include "pvp/battlefield/model/ZhanChangRecords.h"

// The players who recently reached twelve wins, in message order (pd 1142; the event copy's
// 1144). Each message replaces the whole list.
template <class Role, int Pd>
class ZhanChang12WinModelT {
public:
    static constexpr int kPd = Pd;
    // A message without a "roles" list empties the ticker; entries that are not objects are
    // logged and skipped.
    void Update(const nlohmann::json& msg);
    std::vector<std::shared_ptr<Role>> roles;
};
class ZhanChang12WinModel : public ZhanChang12WinModelT<ZhanChangBattleRoleVo, 1142> {};
class KuangYeZhanChang12WinModel : public ZhanChang12WinModelT<KuangYeZhanChangBattleRoleVo, 1144> {};

// The poll for that list (base fields only).
template <int Pkt>
class ZhanChang12ShengPacketT : public BasePacket {
public:
    ZhanChang12ShengPacketT() { pktId = Pkt; }
};
class ZhanChang12ShengPacket : public ZhanChang12ShengPacketT<316> {};
class KuangYeZhanChang12ShengPacket : public ZhanChang12ShengPacketT<323> {};
