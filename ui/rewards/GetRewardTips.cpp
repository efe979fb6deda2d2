/*
 * Turns reward strings into player-facing text. RewardText::Merge first collapses a string into
 * typed entries, then a per-type formatter gives each entry a line or nothing. One formatter words
 * floating tips, the other plain descriptions, and both share the label and table lookups. The two
 * public tip calls run through Show, which can also open drop-item panels and picks how the lines
 * reach UIManager. Lookups read the static data pools on each call and yield no line while those
 * are not loaded.
 */
#include "ui/rewards/GetRewardTips.h"

#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItemPanel.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/rewards/RewardText.h"

#include <optional>

// Storage for the one table that registration fills; while its zhenying slot is empty, Camp()
// gives 0.
RewardHooks RewardHooks::hooks;

namespace {

// The counter types: their tip reads "获得<label>+N", their description "<label>xN".
const char* CounterLabel(int32_t type) {
    // Null sends the caller on to its own switch over the remaining types, so a type given a label
    // here never reaches those cases.
    switch (type) {
    case 1: return "金币";
    case 2: return "体力";
    case 3: return "钻石";
    case 4: return "竞技币";
    case 10: return "熔炼值";
    case 14: return "经验";
    case 16: return "贡献";
    case 18: return "羁绊值";
    case 19: return "血精石";
    case 25: return "天赋点";
    case 26: return "无尽币";
    case 29: return "套装碎片";
    case 30: return "蜡像币";
    case 32: return "神器碎片";
    case 34: return "迷宫币";
    case 40: return "阵营币";
    default: return nullptr;
    }
}

// Color counts from 1, so color 4 reads letters[3], "S". Outside 1 to 6 the letter is empty and
// the hero text simply starts at "品质伙伴[".
std::string GradeLetter(int32_t color) {
    static const char* letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    return color >= 1 && color <= 6 ? letters[color - 1] : "";
}

const StaticDataPool* Tables() { return StaticDataPool::instance; }

// Nothing comes back when the tables, this pool or the row is absent, and the caller then drops
// the whole line. The other lookups below follow the same rule.
std::optional<std::string> ItemName(int32_t id) {
    const StaticDataPool* t = Tables();
    const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
    if (!row) return std::nullopt;
    return row->name;
}

std::optional<std::string> EquipName(int32_t id) {
    const StaticDataPool* t = Tables();
    const StaticEquipVo* row = t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(id) : nullptr;
    if (!row) return std::nullopt;
    return row->name;
}

// "G品质伙伴[name]".
std::optional<std::string> HeroText(int32_t id) {
    const StaticDataPool* t = Tables();
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
    if (!row) return std::nullopt;
    return GradeLetter(row->color) + "品质伙伴[" + row->heroName + "]";
}

std::optional<std::string> DecorationDesc(int32_t id) {
    const StaticDataPool* t = Tables();
    const StaticJiaYuanZhuangBanVo* row =
        t && t->staticJiaYuanZhuangBanPool ? t->staticJiaYuanZhuangBanPool->GetStaticDataVo(id) : nullptr;
    if (!row) return std::nullopt;
    return row->desc;
}

// Types 41 to 46 index the ranks from 0: type 43 in camp 1 reads ranks[2] and gives "获得称号:天启史诗".
// Type 47 is answered before the range test and has no camp prefix. A camp other than 1, including
// the 0 of an empty hook, takes "费伦".
std::optional<std::string> TitleTip(int32_t type) {
    static const char* ranks[] = {"半神", "传奇", "史诗", "英豪", "勇士", "军团"};
    if (type == 47) return std::string("获得称号:天选之人");
    if (type < 41 || type > 46) return std::nullopt;
    return std::string("获得称号:") + (RewardHooks::Camp() == 1 ? "天启" : "费伦") + ranks[type - 41];
}

// Labels are tried first because those types merge under the key -type, which is no table id.
// "1|0|50#1|0|30" arrives as one entry of total 80 and reads "获得金币+80".
std::optional<std::string> TipLine(const RewardText::Entry& e) {
    const std::string n = std::to_string(e.total);
    if (const char* label = CounterLabel(e.type)) return std::string("获得") + label + "+" + n;
    switch (e.type) {
    case 5:
        if (auto name = ItemName(e.key)) return "获得物品:" + *name + "x" + n;
        return std::nullopt;
    case 8:
        // The hero line carries no count, so several pieces of one hero still give a single line
        // without a number.
        if (auto hero = HeroText(e.key)) return "获得" + *hero;
        return std::nullopt;
    case 39:
        if (auto desc = DecorationDesc(e.key)) return "获得家具：" + *desc + "x" + n;
        return std::nullopt;
    default:
        // Whatever is neither a counter nor cased above ends here; type 6, for one, gets no tip
        // although DescLine words it.
        return TitleTip(e.type);
    }
}

// Unlike TipLine this covers equipment (6) and leaves out the titles (41 to 47); equipment and
// hero lines omit the total.
std::optional<std::string> DescLine(const RewardText::Entry& e) {
    const std::string n = std::to_string(e.total);
    if (const char* label = CounterLabel(e.type)) return std::string(label) + "x" + n;
    switch (e.type) {
    case 5:
        if (auto name = ItemName(e.key)) return "物品:" + *name + "x" + n;
        return std::nullopt;
    case 6:
        if (auto name = EquipName(e.key)) return "装备:" + *name;
        return std::nullopt;
    case 8:
        return HeroText(e.key);
    case 39:
        if (auto desc = DecorationDesc(e.key)) return "家具：" + *desc + "x" + n;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> GetRewardTips::TipLines(std::string_view rewards) {
    std::vector<std::string> out;
    for (const auto& e : RewardText::Merge(rewards))
        if (auto line = TipLine(e)) out.push_back(*line);
    return out;
}

std::vector<std::string> GetRewardTips::GetItemDesc(std::string_view reward) {
    std::vector<std::string> out;
    for (const auto& e : RewardText::Merge(reward))
        if (auto line = DescLine(e)) out.push_back(*line);
    return out;
}

namespace {

// A fight's drops arrive unasked over whatever screen is up, so they wait for room and rise
// where they cover nothing (UIManager::CreateRewardTips); what a request of the player's brings
// answers a tap and rises at once in the shared slots, whatever the screen shows.
void Show(std::string_view rewards, bool ifShowIcon, bool unasked) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    std::vector<std::string> lines;
    for (const auto& e : RewardText::Merge(rewards)) {
        if (auto line = TipLine(e)) lines.push_back(*line);
        // This skips only the icon. With icons on, an entry that has no tip line still gets its
        // panel.
        if (!ifShowIcon) continue;
        // The panel receives the merged entry, so a counter shows its sum and carries the negative
        // key, as in "1|-1|80". If the panel or its component cannot be had, only the icon is
        // lost.
        plat::GameObject* go = ui->Create(PANEL_ID::DropItemPanel);
        if (auto* panel = go ? go->GetComponent<DropItemPanel>() : nullptr) panel->Create(e.ToString(), e.type);
    }
    // Unasked lines go over as one batch, after all icons are created; the others get one call per
    // line in merge order.
    if (unasked) ui->CreateRewardTips(lines);
    else
        for (const std::string& line : lines) ui->CreateTipsPanel(line);
}

} // namespace

void GetRewardTips::ShowTips(std::string_view rewards, bool ifShowIcon) { Show(rewards, ifShowIcon, false); }

void GetRewardTips::DropItem(bool ifShowIcon) {
    if (!DataPool::instance) return;
    Show(DataPool::instance->tipData.param2, ifShowIcon, true);
}
