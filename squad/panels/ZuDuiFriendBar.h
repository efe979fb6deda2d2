#pragma once
#include <functional>

#include "platform/widgets/UILabel.h"
#include "social/friend/FriendVo.h"
#include "ui/lists/EndlessScrollerBar.h"

// One friend of the invitation list: invite once per run of the player data, by private chat.
class ZuDuiFriendBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiFriendBar)
    static constexpr const char* kTemplate = "UI/ZuDuiZhanPanel/ZuDuiFriendBar";
    // What the list hands a row: its redraw and the friend's record.
    struct Data {
        std::function<void()> cb;
        FriendVo vo;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void Invite();

    Data data;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    plat::Ref<plat::GameObject> btnInvite, objInvited, online;
};
