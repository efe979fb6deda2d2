/*
 * Extends the common friend row with five buttons that share one handler; BtnClick and Show
 * override the base versions and call them for the common part.
 */
#pragma once
#include "core/CallBack.h"
#include "social/friend/BaseFriendBar.h"

// A friend's row: chat, delete, spar, info and remark.
class FriendListCell : public BaseFriendBar {
public:
    PLAT_COMPONENT(FriendListCell)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* btn) override;
    void OnDeleteConfirm(const EventParam& obj);

    plat::Ref<plat::GameObject> btnChat, btnDelete, btnBattle, btnInfo, btnEdit;

protected:
    void Start() override;
    void Show() override;
};
