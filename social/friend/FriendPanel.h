/*
 * Declares the friend screen, which holds references to its four tab views and the number of the
 * open one. Changing the page and redrawing are separate steps: ChangePage sets the number,
 * ShowView acts on it.
 */
#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class SelectGroup;
class FriendListPanel;
class FriendApplyPanel;
class FriendFindPanel;
class FriendBlackListPanel;

// The friend screen: friends, applications, add friend and blacklist, one tab open at a time.
class FriendPanel : public BasePanel {
public:
    PLAT_COMPONENT(FriendPanel)
    static constexpr int FRIEND_LIST = 1;
    static constexpr int APPLY_LIST = 2;
    static constexpr int ADD_FRIEND = 3;
    static constexpr int BLACK_LIST = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;
    void ChangePage(int page);
    // Reopens the tab in nowList even if it is already open, which sends that tab's request again.
    void ShowView();
    void UpdateFriend(const EventParam& obj);
    void OpenFriendInfo(const EventParam& obj);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::GameObject> shenhePt;
    plat::Ref<FriendListPanel> friendListPanel;
    plat::Ref<FriendApplyPanel> friendApplyPanel;
    plat::Ref<FriendFindPanel> friendFindPanel;
    plat::Ref<FriendBlackListPanel> friendBlackListPanel;
    // 1 to 4, as the constants above; with another value ShowView leaves all four tabs closed.
    int nowList = FRIEND_LIST;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
