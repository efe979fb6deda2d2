/*
 * Offers what the player may do to one squad member and places the menu near the touch. Create
 * stores the member and the point, Start shows the buttons the player's role allows, and Layout
 * then stacks those and sets the window's height and place. BtnClick acts at once for friend,
 * block and chat, and asks first for managers, leadership and kicking. The rights are read once in
 * Start, while the manager count and the kick cool-down are read again at the click.
 */
#include "squad/panels/ZuDuiSubListPanel.h"

#include <any>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/Widget.h"
#include "social/friend/FriendUi.h"
#include "squad/model/ZuDuiCoolDown.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "core/DataPool.h"

namespace {
// Type passed to FriendUi::SendFriend; kPrivateChat has the same value but goes into the
// FRIEND_CHAT event, so the two must not be merged.
constexpr int kAddFriend = 2;
constexpr int kAddBlack = 9;
constexpr int kPrivateChat = 2;

int Height(plat::GameObject* go) {
    auto* w = go ? go->GetComponent<plat::Widget>() : nullptr;
    return w ? w->height() : 0;
}
} // namespace

void ZuDuiSubListPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("window", window);
    v.Field("container", container);
    v.Field("anchor", anchor);
    v.Field("bg", bg);
    v.Field("btnAdd", btnAdd);
    v.Field("btnChat", btnChat);
    v.Field("btnBlock", btnBlock);
    v.Field("btnRangWei", btnRangWei);
    v.Field("btnRenMing", btnRenMing);
    v.Field("btnCheXiao", btnCheXiao);
    v.Field("btnKick", btnKick);
}

// Start picks the buttons from roleVo and Layout places the window by pos, so both must be set
// before Start runs.
void ZuDuiSubListPanel::Create(const ZuDuiRoleVo& member, float x, float y, float z) {
    roleVo = member;
    pos = {x, y, z};
}

void ZuDuiSubListPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnAdd, &btnChat, &btnBlock, &btnRangWei, &btnRenMing, &btnCheXiao, &btnKick})
        BindClick(b->Get(), "BtnClick", &ZuDuiSubListPanel::BtnClick);
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    const ZuDuiInfoVo& squad = m->junTuanInfoVo;
    leader_ = squad.leaderId == ScreenKit::RoleId();
    manager_ = squad.IsGuanLi(ScreenKit::RoleId());
    const bool memberIsManager = squad.IsGuanLi(roleVo.roleId);
    ScreenKit::Show(btnRangWei, leader_);
    ScreenKit::Show(btnRenMing, leader_ && !memberIsManager);
    ScreenKit::Show(btnCheXiao, leader_ && memberIsManager);
    // A leader may kick whoever the menu is for; a manager only someone who is neither leader nor
    // manager.
    ScreenKit::Show(btnKick, leader_ || (manager_ && !roleVo.leader && !memberIsManager));
    ScreenKit::Tint(btnKick.Get(), ZuDuiCoolDown::Allowed(squad.forceOutTime, DataPool::ServerNow()));
    Layout();
}

// The shown buttons stack from the container's top with no gap; the menu stays above the anchor.
void ZuDuiSubListPanel::Layout() {
    float top = 0;
    int sum = 0;
    for (auto* b : {&btnAdd, &btnChat, &btnBlock, &btnRangWei, &btnRenMing, &btnCheXiao, &btnKick}) {
        plat::GameObject* go = b->Get();
        // Hidden buttons take no room, which is why Start sets visibility before calling Layout.
        if (!go || !go->activeSelf()) continue;
        const int h = Height(go);
        const plat::Vec3 p = go->localPosition();
        // Positions are centres: two buttons of 60 land at -30 and -90.
        go->SetLocalPosition({p.x, top - float(h) / 2.0f, p.z});
        top -= float(h);
        sum += h;
    }
    if (auto* w = container.Get() ? container.Get()->GetComponent<plat::Widget>() : nullptr) w->SetHeight(sum);
    if (plat::UISprite* b = bg.Get()) b->SetHeight(sum + 20);
    plat::GameObject* win = window.Get();
    if (!win) return;
    plat::Vec3 at = pos;
    const float floor = anchor.Get() ? anchor.Get()->localPosition().y : -640.0f;
    // With three buttons of 60 the menu needs 200; at y -500 over a floor of -640 there are 140,
    // so it rises 60 to -440.
    if (at.y - floor < float(sum + 20)) at.y += float(sum + 20) - (at.y - floor);
    win->SetLocalPosition(at);
}

void ZuDuiSubListPanel::BtnClick(plat::GameObject* btn) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!btn || !m) return;
    // Copies, because the confirmations run later and the block tip is built after close().
    const std::string name = roleVo.name, id = roleVo.roleId;
    auto close = [] { ScreenKit::Close(PANEL_ID::ZuDuiSubListPanel); };
    plat::ObjRef self(this);
    if (btn == btnAdd.Get() || btn == btnBlock.Get()) {
        const bool add = btn == btnAdd.Get();
        FriendUi::SendFriend(add ? kAddFriend : kAddBlack, id);
        close();
        ScreenKit::Tip(add ? std::string("申请已发送") : "已屏蔽" + name);
    } else if (btn == btnChat.Get()) {
        // ZuDuiZhanPanel opens its chat drawer on this event; the menu and the hub then close over
        // it.
        if (EventCenter::instance)
            EventCenter::instance->CallEvent(GameEventTypeDefine::FRIEND_CHAT,
                                         EventParam(std::vector<std::any>{int32_t(kPrivateChat), name}));
        close();
        ScreenKit::Close(PANEL_ID::ZuDuiTeamPanel);
    } else if (btn == btnCheXiao.Get()) {
        ScreenKit::Confirm("是否撤销" + name + "的管理员身份", self, [=] {
            ZuDuiPacket::Send(ZuDuiPacket::CheXiao, 0, id);
            close();
            ScreenKit::Tip("已撤销" + name + "的管理员身份");
        });
    } else if (btn == btnRenMing.Get()) {
        if (m->junTuanInfoVo.guanli.size() >= 2) return ScreenKit::Tip("最多任命两名管理员");
        ScreenKit::Confirm("是否任命" + name + "为小队管理员", self, [=] {
            ZuDuiPacket::Send(ZuDuiPacket::RenMing, 0, id);
            close();
            ScreenKit::Tip("已任命" + name + "为小队管理员");
        });
    } else if (btn == btnRangWei.Get()) {
        if (roleVo.leader) return;
        ScreenKit::Confirm("是否将队长转让给" + name, self, [=] {
            ZuDuiPacket::Send(ZuDuiPacket::LEADER_CHANGE, 0, id);
            close();
            ScreenKit::Tip("已将队长转让给" + name);
        });
    } else if (btn == btnKick.Get()) {
        // Time has passed since Start tinted the button, so the cool-down is tested afresh.
        const int64_t stored = m->junTuanInfoVo.forceOutTime, now = DataPool::ServerNow();
        if (!ZuDuiCoolDown::Allowed(stored, now)) return ScreenKit::Tip(ZuDuiCoolDown::Tip(stored, now, ZuDuiCoolDown::kKick));
        ScreenKit::Confirm("是否要将" + name + "踢出小队", self, [=] {
            ZuDuiPacket::Send(ZuDuiPacket::FORCE_OUT, 0, id);
            close();
            ScreenKit::Tip("已将" + name + "踢出小队");
        });
    }
}
