/*
 * Lets the player type or draw a role name, checks it locally and sends it in a CreateRolePacket.
 * The server's answer comes back through EventCenter to CreateRole, which either shows the warning
 * or closes the panel and reports the new role. Two members carry state between these steps:
 * waitingOn_ holds back a second request while one is due, and named_ tells OnDestroyed whether
 * the tutorial may advance. The tutorial and the reports are reached through CreateRolePanelHooks,
 * so their slots may be empty.
 */
#include "account/role/CreateRolePanel.h"

#include <nlohmann/json.hpp>

#include "account/role/CreateRolePacket.h"
#include "account/role/CreateRolePanelHooks.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/Opcodes.h"
#include "core/SDKManager.h"
#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticRandomNamePool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"

CreateRolePanelHooks CreateRolePanelHooks::hooks;

namespace {
// Accepts the Chinese characters U+4E00 to U+9FA5, ASCII letters and digits, and the underscore; a
// space, an accented letter or Chinese punctuation fails.
bool NameChar(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9');
}
} // namespace

void CreateRolePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tw", tw);
    v.Field("txtUserName", txtUserName);
    v.Field("btnCreate", btnCreate);
    v.Field("btnRandom", btnRandom);
    v.Field("txtWarn", txtWarn);
}

void CreateRolePanel::Start() {
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(Opcodes::RESPONSE_CREATE_ROLE, CallBackFunctionWithObject(this, &CreateRolePanel::CreateRole));
        listening_ = true;
    }
    BindClick(btnCreate.Get(), "BtnClick", &CreateRolePanel::BtnClick);
    BindClick(btnRandom.Get(), "BtnClick", &CreateRolePanel::BtnClick);
}

// The rules run in a fixed order: empty, too long, banned word, bad character. The length counts
// UTF-16 units, so a character outside the basic plane counts as two. Having the length rule first
// also bounds the search below: six units give at most 21 substrings to look up.
std::string CreateRolePanel::CheckName(const std::string& name) {
    if (name.empty()) return "用户名不能为空";
    const size_t length = plat::Utf::Utf16Length(name);
    if (length > 6) return "用户名长度不能超过6";
    if (!bannedLoaded_) {
        if (const StaticDataPool* tables = StaticDataPool::instance)
            banned_.insert(tables->pbzList.begin(), tables->pbzList.end());
        bannedLoaded_ = true;
    }
    // Earliest start first, and at one start the longest word, so the tip names that one.
    for (size_t start = 0; start < length && !banned_.empty(); ++start)
        for (size_t len = length - start; len >= 1; --len) {
            const std::string part = plat::Utf::Utf16Substring(name, start, len);
            if (banned_.count(part)) return "存在敏感字符:" + part;
        }
    // Decode moves pos past the character it reads, which is why the loop has no step of its own.
    for (size_t pos = 0; pos < name.size();)
        if (!NameChar(plat::Utf::Decode(name, pos))) return "昵称只能输入中文、英文、数字以及下划线";
    return {};
}

void CreateRolePanel::BtnClick(plat::GameObject* btn) {
    // Every button but btnCreate lands here and only fills the input with a random name; nothing
    // is sent until btnCreate is pressed.
    if (btn != btnCreate.Get()) {
        const StaticDataPool* tables = StaticDataPool::instance;
        if (tables && tables->staticRandomNamePool && txtUserName)
            txtUserName->SetValue(tables->staticRandomNamePool->GetName());
        return;
    }
    GameMain* gm = GameMain::instance;
    // A waitingOn_ of 0 means no answer is due. A link id that differs from the stored one means a
    // reconnect, so the press goes through.
    if (waitingOn_ && gm && gm->net && gm->net->LinkId() == waitingOn_) return;
    const std::string name = txtUserName ? txtUserName->value() : std::string();
    const std::string tip = CheckName(name);
    if (!tip.empty()) {
        if (UIManager::instance) UIManager::instance->CreateTipsPanel(tip);
        return;
    }
    if (!gm) return;
    CreateRolePacket pkt;
    pkt.userName = name;
    pkt.templateId = kTemplateId;
    // A request made while the link is down is dropped by the session: nothing to wait for then.
    waitingOn_ = gm->net ? gm->net->LinkId() : 0;
    gm->Send(pkt);
}

void CreateRolePanel::CreateRole(const EventParam& obj) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!msg || !*msg) return;
    // Cleared before the answer is examined, so a refusal or an answer without a usable flag still
    // lets the player try again.
    waitingOn_ = 0;
    auto ok = (*msg)->find("ok");
    if (ok == (*msg)->end() || !ok->is_boolean()) return;
    if (!ok->get<bool>()) {
        if (txtWarn) txtWarn->SetActive(true);
        return;
    }
    // Must be set before Destroy, because OnDestroyed reads it to decide whether to hand the
    // tutorial on.
    named_ = true;
    UIManager* ui = UIManager::instance;
    if (ui) ui->CreateTipsPanel("创建成功");
    if (ui) ui->Destroy(PANEL_ID::CreateRolePanel);
    Report();
}

void CreateRolePanel::Report() {
    DataPool* pool = DataPool::instance;
    GameMain* gm = GameMain::instance;
    if (!pool || !gm) return;
    // The name and level come from the shared role record, not from the panel's input.
    const RoleVo& role = pool->roleVo;
    const std::string serverId = std::to_string(gm->serverVo.serverId);
    if (SDKManager* sdk = SDKManager::Instance()) {
        // Divided before the narrowing: 1700000000500 becomes 1700000000, which fits an int32_t,
        // while the undivided value would not.
        const int32_t created = int32_t(pool->GetServerTime() / 1000);
        sdk->NorvelSetData("createrole", role.roleName, std::to_string(role.level), serverId, gm->serverVo.serverName,
                           std::to_string(role.rmb), std::to_string(created));
        sdk->LeWanSetData("createrole", serverId, gm->serverVo.serverName, gm->loginName, role.roleName, 1);
    }
    if (CreateRolePanelHooks::hooks.redovEdaReportRegister) CreateRolePanelHooks::hooks.redovEdaReportRegister(gm->loginName, serverId);
    if (CreateRolePanelHooks::hooks.adReportCreateRole) CreateRolePanelHooks::hooks.adReportCreateRole();
    if (CreateRolePanelHooks::hooks.tapReportSetName) CreateRolePanelHooks::hooks.tapReportSetName();
}

void CreateRolePanel::OnDestroyed() {
    // Removes the same object and method pair that Start added, and only if Start did add it.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, CallBackFunctionWithObject(this, &CreateRolePanel::CreateRole));
    listening_ = false;
    // Only a named role moves on: a panel closed some other way leaves the step where it was,
    // so the guide opens the panel again.
    if (named_) HandOffTutorial();
    BasePanel::OnDestroyed();
}

void CreateRolePanel::HandOffTutorial() {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    // The hook gets the step just finished, so it must run before guideId becomes 4. The event
    // follows the assignment so that its listeners read the new step.
    if (CreateRolePanelHooks::hooks.sendGuide) CreateRolePanelHooks::hooks.sendGuide(pool->roleVo.guideId);
    pool->roleVo.guideId = 4;
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::GuideEvent, EventParam{});
    GuideTipPanel::PlayGuideAudio(GuideTipPanel::kVoicePath, "dianjitiaozhanboss");
}

void CreateRolePanel::PlayAnim() {
    for (auto& t : tw)
        if (t) t->PlayForward();
}

void CreateRolePanel::ResetAnim() {
    for (auto& t : tw)
        if (t) t->ResetToBeginning();
}
