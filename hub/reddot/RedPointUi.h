#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "hub/HubReads.h"

class DataPool;
class HeroModel;
class HeroVo;
class EquipModel;
class PackageModel;
class MyDateTime;
class StaticDataPool;

// What every red-dot predicate reads, in one place: campaign progress P, reincarnation count R,
// the role's level, gold, bond points and shards, the server clock, bag counts and tasks.
class RedPointUi {
public:
    static DataPool* Pool();
    static const StaticDataPool* Tables(); // null before the tables load
    static HeroModel* Heroes();
    static EquipModel* Equips();
    static PackageModel* Bag();
    static HubReads& Reads() { return HubReads::Get(); }

    static int P();
    static int R();
    static int L();
    static int64_t G();
    static int64_t J();
    static int64_t S();
    static int64_t D();
    static int64_t Now();
    static MyDateTime NowDate(); // UTC+8
    // A gate "progress above n", open at once for a reincarnated player.
    static bool Gate(int n) { return P() > n || R() >= 1; }

    // The bag count of an item, 0 when missing.
    static int64_t ItemNum(int32_t templateId);
    // A task is done when its progress reaches its row's target.
    static bool TaskDone(const HubReads::Task& task);
    static bool AllDone(const std::vector<HubReads::Task>& tasks);
    // The idle heroes: in no line-up, no hall, not locked.
    static std::vector<std::shared_ptr<HeroVo>> IdleHeroes();
    static int32_t Quality(const HeroVo& hero);
    static bool OwnsTemplate(int32_t templateId);
    static bool InTanSuo(int32_t heroIndex);
    static bool Contains(const std::vector<int32_t>& list, int32_t v);
    // The login name followed by the decimal server id.
    static std::string LoginPrefix();

    static constexpr int32_t kMainRoleTemplate = 80000001;
};
