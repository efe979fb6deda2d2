/*
 * Shows one friend of the invitation list and sends that friend the squad invitation by private
 * chat. The role ids already invited live in the shared uiData list: Invite appends to it and
 * Create reads it to choose between the button and the invited mark, so the mark survives a
 * rebuild of the rows.
 */
#include "squad/panels/ZuDuiFriendBar.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr int32_t kPrivateChat = 2;

std::vector<std::string>* Invited() {
    DataPool* pool = DataPool::instance;
    return pool && pool->uiData ? &pool->uiData->sendedFriendsName : nullptr;
}
} // namespace

void ZuDuiFriendBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("btnInvite", btnInvite);
    v.Field("objInvited", objInvited);
    v.Field("online", online);
}

void ZuDuiFriendBar::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, btnInvite.Get(), "Invite", &ZuDuiFriendBar::Invite);
}

void ZuDuiFriendBar::Create(const std::any& any) {
    // A payload of another type casts to null, and the row is left as it was.
    const auto* d = std::any_cast<Data>(&any);
    if (!d) return;
    data = *d;
    ScreenKit::Literal(txtName, data.vo.name);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(data.vo.level));
    ScreenKit::Show(online, data.vo.online);
    const std::vector<std::string>* invited = Invited();
    const bool sent = invited && std::find(invited->begin(), invited->end(), data.vo.roleId) != invited->end();
    ScreenKit::Show(btnInvite, !sent);
    ScreenKit::Show(objInvited, sent);
}

void ZuDuiFriendBar::Invite() {
    const ZuDuiModel* m = ZuDuiModel::Current();
    std::vector<std::string>* invited = Invited();
    if (!m || !invited) return;
    // Recorded before the redraw callback runs, because the rebuilt rows look the id up in Create.
    invited->push_back(data.vo.roleId);
    ScreenKit::Tip("邀请已发送至私聊");
    ScreenKit::Show(btnInvite, false);
    ScreenKit::Show(objInvited, true);
    // Name and text are built as locals while the row still exists. A squad named X with id 12
    // gives "groupyaoqing#X#12".
    const std::string name = data.vo.name;
    const std::string text = "groupyaoqing#" + m->junTuanInfoVo.name + "#" + std::to_string(m->junTuanInfoVo.id);
    // The redraw may rebuild this very row; nothing of it is read after the call.
    if (data.cb) data.cb();
    SquadUi::SendChat(kPrivateChat, text, name);
}
