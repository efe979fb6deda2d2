/*
 * Gives the equipment screens one place to read the player, tables, heroes, saved sets and bag,
 * and to play sounds and report purchases. The data is fetched from global instances on each call
 * and nothing is cached here; a missing instance gives null, 0, false or an empty result. The only
 * state is the hooks, and a filled hook replaces the built-in source or action. Piece lookups go
 * by index for one particular piece, or by template id for any copy of it.
 */
#include "equip/info/EquipPanelUi.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/RoleVo.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "ui/text/EquipVo.h"

EquipPanelUi::Hooks EquipPanelUi::hooks;

// Points into the DataPool instance, so the result is null without one and must not outlive it.
RoleVo* EquipPanelUi::Role() { return DataPool::instance ? &DataPool::instance->roleVo : nullptr; }
int EquipPanelUi::RoleLevel() { return Role() ? Role()->level : 0; }
int64_t EquipPanelUi::Gold() { return Role() ? Role()->gold : 0; }
int EquipPanelUi::Rmb() { return Role() ? Role()->rmb : 0; }
EquipModel* EquipPanelUi::Model() { return DataPool::instance ? DataPool::instance->equipModel.get() : nullptr; }
EquipSaveModel* EquipPanelUi::SaveModel() {
    return DataPool::instance ? DataPool::instance->equipSaveModel.get() : nullptr;
}

// Both the table root and the table itself may be absent, so both are tested before the row is
// asked for.
const StaticEquipVo* EquipPanelUi::Row(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(templateId) : nullptr;
}

// Keyed by the level to be reached: a piece at level 4 pays the price of row 5.
const StaticStrengPriceVo* EquipPanelUi::Price(int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticEquipStrengPool ? t->staticEquipStrengPool->GetStaticDataVo(level) : nullptr;
}

// Index 0 stands for no hero, as in the requests for bag pieces, and is never looked up.
std::optional<EquipHeroSource::Hero> EquipPanelUi::Hero(int32_t heroIndex) {
    if (!EquipHeroSource::current || heroIndex == 0) return std::nullopt;
    return EquipHeroSource::current->GetHero(heroIndex);
}

// Empty entries in the hero's list are skipped. The result shares ownership of the record found
// there, so it is not a copy.
std::shared_ptr<EquipVo> EquipPanelUi::WornPiece(const EquipHeroSource::Hero& hero, int32_t equipIndex) {
    for (const auto& e : hero.equips)
        if (e && e->index == equipIndex) return e;
    return nullptr;
}

bool EquipPanelUi::Wears(const EquipHeroSource::Hero& hero, int32_t equipIndex) {
    return WornPiece(hero, equipIndex) != nullptr;
}

// Matches the kind of piece, not the piece: another copy with the same template id counts as worn.
bool EquipPanelUi::WearsTemplate(const EquipHeroSource::Hero& hero, int32_t templateId) {
    for (const auto& e : hero.equips)
        if (e && e->equipTemlateId == templateId) return true;
    return false;
}

// Goes through the heroes in turn, so the cost grows with heroes times worn pieces.
int32_t EquipPanelUi::WareHeroIndex(int32_t equipIndex) {
    if (!EquipHeroSource::current) return 0;
    for (const auto& h : EquipHeroSource::current->Heroes())
        if (Wears(h, equipIndex)) return h.index;
    return 0;
}

// Same search as WornPiece, but over a saved set, whose record may be a different object from the
// bag's.
std::shared_ptr<EquipVo> EquipPanelUi::SavePiece(const EquipSaveVo& save, int32_t equipIndex) {
    for (const auto& e : save.equips)
        if (e && e->index == equipIndex) return e;
    return nullptr;
}

bool EquipPanelUi::SaveHoldsTemplate(const EquipSaveVo& save, int32_t templateId) {
    for (const auto& e : save.equips)
        if (e && e->equipTemlateId == templateId) return true;
    return false;
}

// Without a save model, or with only empty cells, the answer is false.
bool EquipPanelUi::InAnySave(int32_t equipIndex) {
    if (EquipSaveModel* m = SaveModel())
        for (const auto& c : m->cells)
            if (c && SavePiece(*c, equipIndex)) return true;
    return false;
}

// A null result is how the compare panel learns that its bag piece is gone.
std::shared_ptr<EquipVo> EquipPanelUi::BagPiece(int32_t equipIndex) {
    EquipModel* m = Model();
    return m ? m->GetEquip(equipIndex) : nullptr;
}

// An empty hook means no discount; the test has to come before the call.
bool EquipPanelUi::Streng9Zhe() { return hooks.equipStreng9Zhe && hooks.equipStreng9Zhe(); }

// Each value is taken from this class's hook, else from the player-data root's hook, else stays 0.
bool EquipPanelUi::StrengLockGateOpen() {
    int guaji = 0, zhuanshen = 0;
    if (hooks.guajiLevel) guaji = hooks.guajiLevel();
    else if (DataPool::instance && DataPool::instance->hooks.guajiLevel) guaji = DataPool::instance->hooks.guajiLevel();
    if (hooks.zhuanshen) zhuanshen = hooks.zhuanshen();
    else if (DataPool::instance && DataPool::instance->hooks.zhuanshen) zhuanshen = DataPool::instance->hooks.zhuanshen();
    // Either condition is enough: progress 1300 with no reincarnation is still closed, 1301 opens
    // it, and so does one reincarnation at any progress.
    return guaji > 1300 || zhuanshen != 0;
}

bool EquipPanelUi::IsCampaignReward(int32_t rowId) {
    std::vector<std::string> drops;
    // A filled hook decides alone, even when it returns an empty list. Without it the eight ids
    // 10000010 to 10000017 are used.
    if (hooks.rewardFuBenDrop) drops = hooks.rewardFuBenDrop();
    else
        for (int id = 10000010; id <= 10000017; ++id) drops.push_back("6|" + std::to_string(id) + "|1");
    const std::string want = std::to_string(rowId);
    // The middle field of "6|id|1", compared whole: a row id that is only part of it is no match.
    for (const std::string& d : drops) {
        const size_t a = d.find('|');
        if (a == std::string::npos) continue;
        const size_t b = d.find('|', a + 1);
        // For "6|10000010|1" the bars are at 1 and 10, so 8 characters from position 2 are
        // compared. Without a second bar the rest of the string is taken; an entry with no bar was
        // skipped above.
        if (d.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1) == want) return true;
    }
    return false;
}

// A filled hook takes the sound over completely. With neither hook nor audio manager the call does
// nothing.
void EquipPanelUi::PlaySound(const std::string& name) {
    if (hooks.playSound) return hooks.playSound(name);
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

// The hook gets the same four values as the SDK helper and replaces it, so a trade is reported
// once.
void EquipPanelUi::ReportCoinTrade(const std::string& trade, const std::string& coinId, int64_t amount,
                                    int64_t balance) {
    if (hooks.reportCoinTrade) return hooks.reportCoinTrade(trade, coinId, amount, balance);
    if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->ReportCoinTrade(trade, coinId, amount, balance);
}

void EquipPanelUi::OnPurchase(const std::string& item, int count, int price) {
    if (hooks.onPurchase) return hooks.onPurchase(item, count, price);
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(item, count, price);
}
