#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"

#include "equip/model/EquipHeroSource.h"

class EquipModel;
class EquipSaveModel;
class EquipSaveVo;
class EquipVo;
class RoleVo;
struct StaticEquipVo;
struct StaticStrengPriceVo;

// What the equipment panels read of the player, the tables and the features above them. The
// shop, the campaign and the reincarnation stand above equipment, so they fill the hooks at
// their registration; an empty hook reads as no discount, and campaign progress and
// reincarnation come from the player-data root's hooks (0 when absent).
class EquipPanelUi {
public:
    struct Hooks {
        Hook<bool()> equipStreng9Zhe;       // the paid strengthen discount holds
        Hook<int()> guajiLevel;             // campaign progress
        Hook<int()> zhuanshen;              // reincarnation count
        Hook<std::vector<std::string>()> rewardFuBenDrop; // the campaign's reward pieces
        Hook<void(const std::string&)> playSound;
        Hook<void(const std::string& trade, const std::string& coinId, int64_t amount, int64_t balance)>
            reportCoinTrade;
        Hook<void(const std::string& item, int count, int price)> onPurchase;
    };
    static Hooks hooks;

    // The player.
    static RoleVo* Role();
    static int RoleLevel();
    static int64_t Gold();
    static int Rmb();
    static EquipModel* Model();
    static EquipSaveModel* SaveModel();

    // Tables; none when the table or the row is missing.
    static const StaticEquipVo* Row(int32_t templateId);
    static const StaticStrengPriceVo* Price(int32_t level);

    // Heroes, through what the hero feature offers to equipment.
    static std::optional<EquipHeroSource::Hero> Hero(int32_t heroIndex);
    static std::shared_ptr<EquipVo> WornPiece(const EquipHeroSource::Hero& hero, int32_t equipIndex);
    static bool Wears(const EquipHeroSource::Hero& hero, int32_t equipIndex);
    static bool WearsTemplate(const EquipHeroSource::Hero& hero, int32_t templateId);
    // The first hero, in hero-list order, that wears the piece; 0 when nobody does.
    static int32_t WareHeroIndex(int32_t equipIndex);
    // Saved configurations: the record of a piece in one, and whether any holds it.
    static std::shared_ptr<EquipVo> SavePiece(const EquipSaveVo& save, int32_t equipIndex);
    static bool SaveHoldsTemplate(const EquipSaveVo& save, int32_t templateId);
    static bool InAnySave(int32_t equipIndex);
    // The bag's record of a piece, or none.
    static std::shared_ptr<EquipVo> BagPiece(int32_t equipIndex);

    // Gates and flags.
    static bool Streng9Zhe();
    // The strengthen lock may be toggled past stage 7-100 or after a reincarnation.
    static bool StrengLockGateOpen();
    // A campaign reward piece ("6|id|1" with this row id) is never refined.
    static bool IsCampaignReward(int32_t rowId);

    // Actions.
    static void PlaySound(const std::string& name);
    static void ReportCoinTrade(const std::string& trade, const std::string& coinId, int64_t amount, int64_t balance);
    static void OnPurchase(const std::string& item, int count, int price);
};
