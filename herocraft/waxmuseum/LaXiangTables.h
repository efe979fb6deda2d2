#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

class LaXiangModel;
class PackageModel;
struct PackageVo;
class RoleVo;
struct StaticHeroVo;
struct StaticItemVo;
struct StaticLaXiangCostVo;
struct StaticLaXiangExpUpVo;
struct StaticLaXiangVo;

// What the wax museum's model and screens look up in the tables and the player data; none
// where the table or the data is missing.
class LaXiangTables {
public:
    static const std::deque<StaticLaXiangVo>* Rows();
    static const StaticLaXiangVo* Figure(int32_t templateId);
    static const StaticLaXiangVo* FigureByItem(int32_t itemId);
    static const StaticHeroVo* Hero(int32_t templateId);
    static const StaticItemVo* Item(int32_t itemId);
    static const StaticLaXiangCostVo* Cost(int32_t id, int32_t level);
    static const StaticLaXiangExpUpVo* ExpRow(int32_t level);

    static LaXiangModel* Model();
    static RoleVo* Role();
    static PackageModel* Bag();
    static int32_t ZhuanShen();
    static int32_t GuaJiLevel();
    static std::shared_ptr<PackageVo> BagEntry(int32_t itemId);
    static int32_t BagNum(int32_t itemId);

    // A copy's experience and bond-point cost by its item's colour (3, 4, 5; others nothing).
    static int32_t ExpOf(int32_t itemId);
    static int32_t JiBanOf(int32_t itemId);

    // A float as the game shows it: shortest form, no fixed decimals ("17.5", "0").
    static std::string Num(float v);
};

// The bag's first entry of each item whose row exists, read once for a pass over many figures
// (the bag's own lookup walks the bag per call).
class LaXiangBagIndex {
public:
    LaXiangBagIndex();
    std::shared_ptr<PackageVo> Entry(int32_t itemId) const;
    int32_t Num(int32_t itemId) const;

private:
    std::unordered_map<int32_t, std::shared_ptr<PackageVo>> first_;
};
