/*
 * Carries out the amount buttons and the use button for the item dialogs. Step changes an amount
 * that the caller holds; Use later receives that amount and opens home screens, sends request 3 or
 * refuses with a tip. No state is kept between calls: the rest comes from the arguments and the
 * global instances. The Outcome tells the caller whether its dialog is gone and how much was
 * requested.
 */
#include "hub/bag/ItemUse.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/PackagePacket.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/JiaYuanArgs.h"
#include "ui/panels/args/JiaYuanHouseArgs.h"
#include "ui/widgets/ScreenKit.h"

// True means the button was recognised, not that the amount changed: btnSmall at 1 and btnBig at
// maxNum leave it alone.
bool ItemUse::Step(const std::string& button, int32_t& nowNum, int32_t maxNum) {
    if (button == "btnMax") nowNum = maxNum;
    else if (button == "btnMin") nowNum = 1;
    else if (button == "btnSmall") {
        if (nowNum >= 2) --nowNum;
    } else if (button == "btnBig") {
        if (nowNum < maxNum) ++nowNum;
    } else {
        return false;
    }
    return true;
}

ItemUse::Outcome ItemUse::Use(int dialogId, const std::shared_ptr<PackageVo>& entry, const StaticItemVo& row, int32_t nowNum) {
    UIManager* ui = UIManager::instance;
    if (!entry) return {};
    if (IsHomeItem(entry->recordId)) {
        // An unset hook counts as having no home, the same as an index of 0: the player gets the
        // tip and the dialog stays open.
        const int street = BagHooks::hooks.jieIndex ? BagHooks::hooks.jieIndex() : 0;
        if (street == 0) {
            if (ui) ui->CreateTipsPanel("你还没有家园");
            return {};
        }
        UseHomeItem(dialogId, entry->recordId);
        return {true, 0};
    }
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    if (level < row.useLevel) {
        if (ui) ui->CreateTipsPanel("需要角色等级达到" + std::to_string(row.useLevel) + "才能使用");
        return {};
    }
    // The entry is the model's own: after a bag change it holds the amount now held, and 0 once
    // the server took it away.
    const int32_t held = entry->num;
    // This has to come before the clamp, since std::clamp is undefined when its upper bound is
    // below its lower bound of 1.
    if (held < 1) {
        plat::Log::Error("ItemUse: item " + std::to_string(entry->recordId) + " is no longer in the bag; nothing sent");
        if (ui) ui->DestroyInt(dialogId);
        return {true, 0};
    }
    // The chosen amount may be older than the entry: with 7 chosen and 3 now held, 3 is sent and
    // the change is logged. An amount of 0 or less becomes 1.
    const int32_t num = std::clamp(nowNum, 1, held);
    if (num != nowNum)
        plat::Log::Error("ItemUse: amount " + std::to_string(nowNum) + " of item " + std::to_string(entry->recordId) +
                         " kept to " + std::to_string(num));
    PackagePacket pkt;
    pkt.operate = PackagePacket::USE;
    pkt.recordId = entry->recordId;
    pkt.num = num;
    if (GameMain::instance) GameMain::instance->Send(pkt);
    if (ui) ui->DestroyInt(dialogId);
    return {true, num};
}

void ItemUse::UseHomeItem(int dialogId, int32_t itemId) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // The home screen is opened before any screen inside it, and the dialog is closed last. For
    // item 4200001 the order is: bag closed, home opened, farm opened, dialog closed. A screen
    // that fails to open is logged and the remaining steps still run.
    ui->Destroy(PANEL_ID::PackagePanel);
    // The own home (and house) opened on its own side, 0.
    auto check = [](plat::GameObject* opened, PANEL_ID id) {
        if (!opened) plat::Log::Error("ItemUse: home screen " + std::to_string(ToInt(id)) + " could not be opened");
    };
    auto open = [&check](PANEL_ID id) { check(ScreenKit::Open(id), id); };
    check(ScreenKit::Open(JiaYuanArgs{0}), JiaYuanArgs::panel);
    switch (itemId) {
    case 4200001: case 4200003: case 4200004: case 4200005: case 4200006: open(PANEL_ID::JiaYuanFarmPanel); break;
    case 4200002: check(ScreenKit::Open(JiaYuanHouseArgs{0}), JiaYuanHouseArgs::panel); break;
    case 4200007: open(PANEL_ID::JiaYuanPetPanel); break;
    case 4200008: open(PANEL_ID::JiaYuanMonumentPanel); break;
    case 4200009: open(PANEL_ID::JiaYuanShopPanel); break;
    default: break;
    }
    ui->DestroyInt(dialogId);
}
