/*
 * Reads hero rows and finds heroes by template id or by colour. The constructor supplies fixed
 * texts for some trailing columns and leaves later ones at their defaults, so shorter rows load as
 * well. The portrait flag depends on more than the table, as ConfigGameState is asked while the
 * row is built.
 */
#include "startup/config/StaticHeroPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/TableLookup.h"

namespace {

// A trailing column that a shorter row reads as a fixed text.
std::string_view Defaulted(const TableCells& cells, size_t col, std::string_view fallback) {
    // Only a missing column takes the fallback; one that is present but empty stays empty.
    return cells.Count() >= col + 1 ? cells.At(col) : fallback;
}

// The two heroes whose full portrait is withheld unless if18 is on.
bool IsAdultPortraitHero(int32_t id) { return (id | 2) == 80600014; }

} // namespace

StaticHeroVo::StaticHeroVo(const TableCells& c) {
    templeteId = c.Int(0);
    heroName = c.Text(1);
    color = c.Int(2);
    star = c.Int(3);
    // A cell of "120|3.5" gives base 120 and grow 3.5; the base must be read first, as each call
    // moves on to the next part.
    auto readGrow = [&](size_t col, int32_t& base, float& grow) {
        CellParts p = c.Bar(col);
        base = p.NextInt();
        grow = p.NextFloat();
    };
    readGrow(4, liliang, grow_liliang);
    readGrow(5, mingjie, grow_mingjie);
    readGrow(6, zhili, grow_zhili);
    readGrow(7, tizi, grow_tizi);
    readGrow(8, renxing, grow_renxing);
    icon = c.Text(9);
    desc = c.Text(10);
    tunshiExp = c.Int(11);
    jibanzhi = c.Int(12);
    att1 = c.AttributeList(13);
    att2 = c.AttributeList(14);
    att3 = c.AttributeList(15);
    att4 = c.AttributeList(16);
    zhujueAtt = c.AttributeList(17);
    jiban1 = c.Int(18);
    jiban2 = c.Int(19);
    jiban3 = c.Int(20);
    jiban4 = c.Int(21);
    std::string_view skillCell = c.At(29);
    if (skillCell != "0|0" && skillCell != "0#0") {
        skills.reserve(TableCells::PieceCount(skillCell, '#'));
        TableCodec::SplitEach(skillCell, '#', [&](std::string_view item) {
            // Zeros are dropped inside a longer list too: "101#0#102" gives 101 and 102, so an
            // index in skills is not a place in the cell.
            if (item.empty() || item == "0") return;
            skills.push_back(TableCells::IntOf(item, 29));
        });
    }
    juqing = TableCodec::DollarToLineBreak(c.At(30));
    type = c.Int(31);
    tjg = c.Int(32);
    equipType = c.Int(33);
    attackType = c.Int(34);
    zhongzu = c.Int(35);
    gender = c.Int(36);
    battleDuty = TableCodec::SlashNToLineBreak(c.At(37));

    CellParts shown(Defaulted(c, 38, "35|9"), '|', 38);
    showShuXing.reserve(2);
    showShuXing.push_back(shown.NextInt());
    showShuXing.push_back(shown.NextInt());

    std::string_view efts = Defaulted(c, 39, "temp|1|Head#temp1|0|Larm1");
    if (!efts.empty()) heroEfts = TableCells::TextListOf(efts, '#', false);
    shuxingViews = TableCells::IntListOf(Defaulted(c, 40, "0|0|0|0|0|0"), '|', 40);

    if (c.Count() > 41) {
        blLiHui = c.Flag1(41);
        // The id test passes for 80600012 and 80600014, which differ only in the bit it sets. It
        // needs templeteId to be read already. If18 is asked at this moment, so a later change
        // does not reach rows already built.
        if (!ConfigGameState::If18() && IsAdultPortraitHero(templeteId)) blLiHui = false;
    }
    if (c.Count() > 42) shortName = c.Text(42);
}

// Types other than 1 and 2 give an empty text, not an error.
std::string StaticHeroVo::GetAttackTypeDesc() const {
    switch (attackType) {
    case 1: return "物理";
    case 2: return "法术";
    default: return "";
    }
}

std::string StaticHeroVo::GetHeroTypeDesc() const {
    switch (type) {
    case 1: return "攻击";
    case 2: return "辅助";
    case 3: return "防御";
    case 4: return "全能选手";
    default: return "";
    }
}

const StaticHeroVo* StaticHeroPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroVo& r) { return r.templeteId == id; });
}

// Heroes with a tjg of 0 or less are left out here, though GetStaticDataVo still finds them by id.
std::vector<const StaticHeroVo*> StaticHeroPool::GetStaticDataByColor(int32_t c) const {
    return TableLookup::AllMatches(datapool, [&](const StaticHeroVo& r) { return r.color == c && r.tjg > 0; });
}
