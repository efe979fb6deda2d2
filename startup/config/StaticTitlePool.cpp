/*
 * Builds title records and finds them by id. For plane-war titles it also derives two asset names
 * from the id: one shared function turns the id into a colour number, which then indexes a table
 * of names. The reader for chat frame cells is open to other pools, and the plane-war title rows
 * use it too.
 */
#include "startup/config/StaticTitlePool.h"

#include "startup/config/TableLookup.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The crystal colour of a plane-war title id: 0 none, then purple, blue, green, orange, red.
int WeiMianColour(int32_t id) {
    auto in = [id](std::initializer_list<int32_t> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // The id lists do not overlap, so the order of these tests does not matter; a new title id
    // must be added here to get a colour.
    if (in({200001, 200005, 200011})) return 1;
    if (in({200002, 200004, 200008, 200010})) return 2;
    if (in({200003, 200009})) return 3;
    if (in({200006, 200012})) return 4;
    if (in({200007, 200013})) return 5;
    return 0;
}

} // namespace

void ReadChatFrame(const TableCells& cells, size_t col, std::string& icon, std::string& zx, std::string& yx,
                   std::string& ys) {
    // Each Next call takes the following part, so the four reads must keep the cell's order.
    CellParts frame = cells.Bar(col);
    icon = frame.Next();
    zx = frame.Next();
    yx = frame.Next();
    ys = frame.Next();
}

StaticTitleVo::StaticTitleVo(const TableCells& c) {
    id = c.Int(0);
    att = c.AttributeList(1);
    icon = c.Text(2);
    name = c.Text(3);
    desc = c.Text(4);
    ReadChatFrame(c, 5, duihuakuangIcon, duihuakuangIconZX, duihuakuangIconYX, duihuakuangIconYS);
    ifShow = c.FlagNot0(6);
    groupId = c.Int(7);
    fuwuqi = c.Int(8);
}

std::string StaticTitleVo::GetWeiMianBG() const {
    // The order must follow the colour numbers: id 200004 has colour 2 and gets
    // "img_chenghaoshuijing_lan".
    static const char* const names[] = {"", "img_chenghaoshuijing_zi", "img_chenghaoshuijing_lan",
                                        "img_chenghaoshuijing_lv", "img_chenghaoshuijing_cheng",
                                        "img_chenghaoshuijing_hong"};
    // The colour is 0 to 5, so it stays inside the six names; a further colour needs an entry in
    // both tables.
    return names[WeiMianColour(id)];
}

std::string StaticTitleVo::GetWeiMianFont() const {
    static const char* const names[] = {"", "num_Purple_asset", "num_Blue_asset", "num_Green_asset", "num_Orange_asset",
                                        "num_Red_asset"};
    return names[WeiMianColour(id)];
}

const StaticTitleVo* StaticTitlePool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticTitleVo& r) { return r.id == id; });
}
