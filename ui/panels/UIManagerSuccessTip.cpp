// The panel manager's handling of the generic result message (pd 1004).
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/SuccessTipMessage.h"
#include "ui/panels/UIManager.h"

namespace {

// HandleGetReward raises this for request 254, with param1 as its int payload.
constexpr int kAchievementDoneEvent = 10000043;

// An item's name in the item table; empty for an item the table lacks.
std::string ItemName(int id) {
    // The table root and its item pool are both checked, so a purchase message that comes before
    // the tables are loaded still shows its tip, only without a name.
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
    return row ? row->name : std::string();
}

// The first entry "type|id|count" of a reward string is an item, equipment or hero.
bool FirstEntryIsItem(const std::string& rewards) {
    // With no '#' in the string, find returns npos and substr takes it whole; "5|101|2#1|0|50" is
    // cut to "5|101|2".
    const std::string first = rewards.substr(0, rewards.find('#'));
    int type = 0, id = 0, count = 0;
    char sep1 = 0, sep2 = 0, extra = 0;
    // The sixth conversion is there to catch trailing text, so exactly 5 means three numbers, two
    // separators and nothing more. "5|101|2" gives 5, "5|101|2|7" gives 6, "5|101" gives 3 and an
    // empty string gives EOF.
    if (std::sscanf(first.c_str(), "%d%c%d%c%d%c", &type, &sep1, &id, &sep2, &count, &extra) != 5) return false;
    // %c takes whatever character stands there, so the separators are compared afterwards.
    if (sep1 != '|' || sep2 != '|') return false;
    return type == 5 || type == 6 || type == 8;
}

// Returns the text paired with the value, or null when the table has no such value; the tip lambda
// in HandleSuccess turns that null into showing nothing.
const char* PickText(int value, std::initializer_list<std::pair<int, const char*>> table) {
    for (const auto& [v, text] : table)
        if (v == value) return text;
    return nullptr;
}

} // namespace

// Unwraps the event and hands the parsed message to HandleSuccess. The pointer form of any_cast
// gives null on another payload type instead of throwing, and the type must match exactly: a
// pointer to const json. A wrong type and a null json pointer are both logged and dropped.
void UIManager::SuccessTip(const EventParam& obj) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!msg || !*msg) {
        plat::Log::Error("pd 1004: event without a message");
        return;
    }
    HandleSuccess(SuccessTipMessage::Parse(**msg));
}

void UIManager::ShowRewardTips(const std::string& rewards) {
    if (hooks.rewardTips) hooks.rewardTips(rewards);
}

// No reward string is passed: the hook set in RegisterUiFeature reads DataPool's tipData.param2,
// so that field decides what is shown, not the message the caller holds.
void UIManager::OpenRewardPanel() {
    if (hooks.openRewardPanel) hooks.openRewardPanel();
    else Create(PANEL_ID::GetRewardPanel);
}

void UIManager::OpenLightPanel(const std::string& rewards) {
    plat::GameObject* go = Create(PANEL_ID::GetRewardLightPanel);
    if (go && hooks.fillLightPanel) hooks.fillLightPanel(go, rewards);
}

// Shows the stored level-up reward once. ShowRewardTips gets a reference to the member itself, so
// clearing has to come after it; a second call finds the string empty and returns.
void UIManager::TipLevelUp() {
    if (levelUpReward.empty()) return;
    ShowRewardTips(levelUpReward);
    levelUpReward.clear();
}

// Callback of the kick-out dialog; the parameter is there only to fit the callback's signature. A
// filled quit hook replaces GameMain's Quit, it does not run beside it.
void UIManager::ForceOutQuit(const EventParam&) {
    if (hooks.quit) hooks.quit();
    else if (GameMain::instance) GameMain::instance->Quit();
}

void UIManager::HandleSuccess(const SuccessTipMessage& m) {
    // Stored before the switch because TipLevelUp, called by the ROLE_LEVELUP case, reads the
    // member and not the message.
    if (m.successType == TipTypeDefine::ROLE_LEVELUP) levelUpReward = m.param2;
    auto tip = [this](const char* text) {
        if (text) CreateTipsPanel(text);
    };
    switch (m.successType) {
    case TipTypeDefine::FENGHAO:
        CreateConfirmPanel("该账号已被封禁!", {});
        break;
    case TipTypeDefine::GET_REWARD:
        // The report goes out for every GET_REWARD message, also for request ids such as 6 or 112
        // that HandleGetReward shows nothing for.
        if (hooks.reportSuccessTip) hooks.reportSuccessTip(m.param2, m.requestId);
        HandleGetReward(m);
        break;
    case TipTypeDefine::BUY_GOLD:
        // Builds a one-entry reward string in the "type|id|count" form: a param1 of 500 gives
        // "1|0|500".
        OpenLightPanel("1|0|" + std::to_string(m.param1));
        CreateTipsPanel("购买成功,金币+" + std::to_string(m.param1));
        break;
    case TipTypeDefine::CHANGE_NAME:
        tip(m.param1 != 0 ? "更改名称成功" : "更改名称失败，名称重复或者存在非法字符");
        break;
    case TipTypeDefine::BUY_SUCCESS:
        // Here param1 is the item id and param2 is already the count as text, so it is appended
        // without conversion.
        CreateTipsPanel("购买成功," + ItemName(m.param1) + "+" + m.param2);
        break;
    case TipTypeDefine::BUY_TILI:
        CreateTipsPanel("购买成功,体力+" + std::to_string(m.param1));
        break;
    case TipTypeDefine::FRIEND_TIP:
        // A code outside the table, such as 0 or 5, gives no tip; the same holds for the other
        // PickText cases.
        tip(PickText(m.param1, {{1, "好友已满"}, {2, "用户不存在"}, {3, "对方好友已满"}, {4, "邀请已发送"}}));
        break;
    case TipTypeDefine::EMAIL_TIP:
        tip(PickText(m.param1, {{1, "邮件发送成功"}, {0, "邮件发送失败，用户不存在"}}));
        break;
    case TipTypeDefine::JIHUOMA_TIP:
        tip(PickText(m.param1, {{0, "激活码不存在"}, {1, "激活码已经使用"}, {2, "同类型激活码不能重复激活"},
                                {3, "激活成功"}, {4, "激活码已过期"}, {5, "激活码时间未到"}}));
        break;
    case TipTypeDefine::GROUP_BATTLE_TIP:
        if (m.param1 == 1) CreateTipsPanel(m.param2);
        break;
    case TipTypeDefine::ROLE_LEVELUP:
        TipLevelUp();
        break;
    case TipTypeDefine::JJC_TIP:
        CreateTipsPanel("战斗次数购买成功");
        break;
    case TipTypeDefine::COST_TIP:
        if (m.param2 == "success") CreateTipsPanel("充值成功");
        else if (m.param2 == "fail") CreateTipsPanel("充值失败，点券不足");
        break;
    case TipTypeDefine::GROUP:
        HandleGroup(m);
        break;
    case TipTypeDefine::CHAT:
        CreateTipsPanel("物品信息已过期");
        break;
    case TipTypeDefine::FORCE_OUT: {
        if (hooks.reportLogout) hooks.reportLogout();
        // This case does not log out by itself: that is left to ForceOutQuit, which the dialog
        // receives as a callback in two of its arguments.
        const CallBackFunctionWithObject quit(this, &UIManager::ForceOutQuit);
        CreateConfirmPanel("你的账号在其他地方登陆，你被踢下线!", quit, {}, quit);
        if (hooks.setTixiaxian) hooks.setTixiaxian();
        else if (DataPool::instance) DataPool::instance->tixiaxian = true;
        break;
    }
    case TipTypeDefine::JIEQU_TIP:
        tip(PickText(m.param1, {{0, "街区还未建成，请重新搜索"}, {1, "购买失败，该地块已经被买走"},
                                {2, "搬家失败，该地块已经被买走"}, {4, "家园不存在"}}));
        break;
    case TipTypeDefine::PUBLIC_TIP:
        CreateTipsPanel(m.param2);
        break;
    default:
        break;
    }
}

// Chooses the display by request id first and by param1 second. A listed request whose param1
// matches no branch shows nothing, while an unlisted request floats param2 as tips: request 5
// opens the panel for param1 2 and stays silent for 1. A new request that should stay silent
// therefore needs its own case.
void UIManager::HandleGetReward(const SuccessTipMessage& m) {
    const int p1 = m.param1;
    switch (m.requestId) {
    case 3: {
        const bool datiBox = hooks.datiboxType && hooks.datiboxType() > 0;
        // Only the first entry is looked at: "1|0|50#5|101|2" floats as tips unless datiboxType is
        // above zero, which forces the full panel for any content.
        if (FirstEntryIsItem(m.param2) || datiBox) OpenRewardPanel();
        else ShowRewardTips(m.param2);
        break;
    }
    case 5:
    case 22:
    case 244:
    case 264:
        if (p1 == 2) OpenRewardPanel();
        break;
    // Listed only to keep these requests out of the default branch, which would float their
    // rewards.
    case 6:
    case 112:
    case 262:
    case 263:
    case 300:
        break;
    case 7:
    case 25:
    case 26:
        if (p1 == 3) OpenRewardPanel();
        break;
    case 10:
    case 39:
    case 260:
        if (p1 == 4) OpenRewardPanel();
        break;
    case 35:
        if (p1 == 14 || p1 == 1) {
            OpenRewardPanel();
        } else {
            ShowRewardTips(m.param2);
            OpenLightPanel(m.param2);
        }
        break;
    case 44:
        if (p1 != 0) OpenRewardPanel();
        else OpenLightPanel(m.param2);
        break;
    case 243:
    case 259:
        if (p1 == 4 || p1 == 2) OpenRewardPanel();
        break;
    case 254:
        // param1 is the achievement id here; it is handed to the hook before the event is raised
        // with the same id.
        if (hooks.addAchId) hooks.addAchId(p1);
        if (EventCenter::instance) EventCenter::instance->CallEvent(kAchievementDoneEvent, EventParam(p1));
        break;
    case 265:
        // The reverse of request 44: here a param1 of zero opens the reward panel.
        if (p1 != 0) Create(PANEL_ID::DaTiResultPanel);
        else OpenRewardPanel();
        break;
    case 276:
        Create(PANEL_ID::ZhuanShengRewardPanel);
        break;
    case 277:
        if (p1 == 6 || p1 == 10) OpenRewardPanel();
        break;
    case 290:
        if (p1 == 8) Create(PANEL_ID::JiaYuanPetResultPanel);
        else if (p1 == 6) ShowRewardTips(m.param2);
        else OpenRewardPanel();
        break;
    case 298:
        if (p1 == 4) {
            OpenRewardPanel();
        } else if (p1 == 2) {
            OpenLightPanel(m.param2);
        } else if (p1 == 5) {
            plat::GameObject* go = Create(PANEL_ID::JiZiHuiShouPanel);
            if (go && hooks.fillJiZiHuiShou) hooks.fillJiZiHuiShou(go, m.param2);
        }
        break;
    case 16:
    case 32:
    case 37:
    case 38:
    case 113:
    case 238:
    case 247:
    case 253:
    case 280:
    case 284:
        OpenLightPanel(m.param2);
        break;
    case 327:
        OpenRewardPanel();
        break;
    default:
        ShowRewardTips(m.param2);
        break;
    }
}

// Maps the squad result code in param1 to a tip; codes without a case, such as 7, are silent. The
// squad's name is fetched up front but used only by codes 13 and 17, and with an empty hook their
// texts simply lack it.
void UIManager::HandleGroup(const SuccessTipMessage& m) {
    const std::string squad = hooks.squadName ? hooks.squadName() : std::string();
    switch (m.param1) {
    case 1: CreateTipsPanel("小队名称重复"); break;
    case 2: CreateTipsPanel("你已经拥有小队"); break;
    case 3: CreateTipsPanel("血精不足"); break;
    case 4:
        CreateTipsPanel("小队创建成功");
        Create(PANEL_ID::JunTuanPanel);
        break;
    case 5: CreateTipsPanel("申请已发送"); break;
    case 6: CreateTipsPanel("申请列表已满"); break;
    case 8: CreateTipsPanel("同意申请成功"); break;
    case 9:
        CreateTipsPanel("你被踢出小队");
        // The squad panels go first, then the squad data, and the event comes last, so its
        // listeners are called after the data hook has run.
        for (PANEL_ID id : {PANEL_ID::ZuDuiTeamPanel, PANEL_ID::ZuDuiSubListPanel, PANEL_ID::ZuDuiBOSSInfoPanel,
                            PANEL_ID::ZuDuiTaskPanel, PANEL_ID::ZuDuiTaskInfoPanel, PANEL_ID::ZuDuiSearchPanel})
            Destroy(id);
        if (hooks.clearSquad) hooks.clearSquad();
        if (EventCenter::instance) EventCenter::instance->CallEvent(Opcodes::RESPONSE_GROUP_INFO, EventParam());
        break;
    case 10: CreateTipsPanel("捐献成功"); break;
    case 11: CreateTipsPanel("队伍不存在"); break;
    case 12: CreateTipsPanel("玩家已加入其他队伍"); break;
    case 13: CreateTipsPanel("你加入" + squad + "的申请已通过"); break;
    case 14: CreateTipsPanel("队伍已满"); break;
    case 15: CreateTipsPanel("任命成功"); break;
    case 16: CreateTipsPanel("解除任命成功"); break;
    case 17: CreateTipsPanel("申请成功，您现在是" + squad + "的一员啦"); break;
    case 18: CreateTipsPanel("当前小队拒绝任何人加入"); break;
    default: break;
    }
}
