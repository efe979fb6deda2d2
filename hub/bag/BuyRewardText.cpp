/*
 * Looks up the name and description for a reward type and id, from two fixed tables and, for
 * furniture, from the loaded static data. Of tries the currencies first, then furniture, then the
 * titles, and stops at the first kind that matches. Currencies ignore the id. A type that none of
 * the three knows comes back with both texts unset.
 */
#include "hub/bag/BuyRewardText.h"

#include "core/ResourceType.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"

namespace {

struct Currency {
    int32_t type;
    const char* name;
    const char* desc;
};

constexpr Currency kCurrencies[] = {
    {ResourceType::DROP_YINGBI, "金币", "用于金币商店中兑换商品"},
    {ResourceType::DROP_RMB, "钻石", "用于抽取伙伴及购买各种钻石商品"},
    {ResourceType::DROP_RONGYU, "竞技币", "用于竞技商店中兑换商品"},
    {ResourceType::DROP_HUNLI, "熔炼值", "用于打造馆中鉴定装备"},
    {ResourceType::DROP_ROLE_EXP, "经验", "用于升级角色等级"},
    {ResourceType::DROP_JIBANZHI, "羁绊值", "用于开启伙伴羁绊和合成馆中合成SSS"},
    {ResourceType::DROP_XUEJING, "血精", "用于合成馆中合成SSS"},
    {ResourceType::DROP_TIANFU, "天赋点", "用于主角天赋开启和升级"},
    {ResourceType::DROP_WUJINGBI, "无尽币", "用于无尽商店中兑换商品"},
    {ResourceType::DROP_TAOZHUANGSUIPIAN, "套装碎片", "用于套装商店兑换套装"},
    {ResourceType::DROP_LAXIANGBI, "蜡像币", "用于蜡像馆抽取蜡像"},
    {ResourceType::DROP_ShenQiSuiPian, "神器碎片", "用于伙伴的神器升级"},
    {ResourceType::DROP_YUANZHENGBI, "迷宫币", "用于迷宫商店中兑换商品"},
    {ResourceType::DROP_ZHENYINGBI, "阵营币", "用于阵营战商店中购买物品"},
};

// The plane-war titles 41 to 47: the first camp's id and name, the second camp's, the text.
struct Title {
    int32_t firstId;
    const char* firstName;
    int32_t secondId;
    const char* secondName;
    const char* desc;
};

constexpr Title kTitles[] = {
    {200007, "天启半神", 200013, "费伦半神", "位面战决战第1名称号"},
    {200006, "天启传奇", 200012, "费伦传奇", "位面战决战第2名称号"},
    {200005, "天启史诗", 200011, "费伦史诗", "位面战决战第3名称号"},
    {200004, "天启英豪", 200010, "费伦英豪", "位面战决战第4-16名称号"},
    {200003, "天启勇士", 200009, "费伦勇士", "位面战决战第17-32名称号"},
    {200002, "天启军团", 200008, "费伦军团", "位面战决战期获胜阵营所有玩家称号"},
    {0, nullptr, 0, nullptr, "位面战决战期间第1名对决获胜的玩家所在服务器全员称号"},
};

// 41 to 47 and their three later seasons (141.., 241.., 341..) share one row.
const Title* TitleOf(int32_t type) {
    // The row is what is left after taking off the season and 41: type 243 matches season 200 and
    // gives kTitles[2]. Types between the bands, such as 48 or 140, give null. The table must keep
    // its seven rows in type order, because the index is not checked against its size.
    for (int32_t season = 0; season <= 300; season += 100)
        if (type >= 41 + season && type <= 47 + season) return &kTitles[type - season - 41];
    return nullptr;
}

} // namespace

BuyRewardText BuyRewardText::Of(int32_t type, int32_t id, bool* missingRow) {
    BuyRewardText out;
    if (missingRow) *missingRow = false;
    for (const Currency& c : kCurrencies)
        if (c.type == type) {
            out.name = c.name;
            out.desc = c.desc;
            return out;
        }
    if (type == ResourceType::DROP_ZHUANGBAN) {
        const StaticDataPool* tables = StaticDataPool::instance;
        // Tables that are not loaded and an id without a row both end in a null row: the name
        // stays unset and missingRow is raised, but the general description is still filled in.
        const StaticJiaYuanZhuangBanVo* row = tables && tables->staticJiaYuanZhuangBanPool
                                                  ? tables->staticJiaYuanZhuangBanPool->GetStaticDataVo(id)
                                                  : nullptr;
        // The row's desc field supplies the name here.
        if (row) out.name = row->desc;
        else if (missingRow) *missingRow = true;
        out.desc = "这是一件家具，可以用来摆放在家园内";
        return out;
    }
    if (const Title* t = TitleOf(type)) {
        // The last title row has no camp names and gives one fixed name whatever the id. In the
        // other rows an id of neither camp leaves the name unset but still sets the description.
        if (t->firstName == nullptr) out.name = "天选之人";
        else if (id == t->firstId) out.name = t->firstName;
        else if (id == t->secondId) out.name = t->secondName;
        out.desc = t->desc;
    }
    return out;
}
