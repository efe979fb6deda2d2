#pragma once
#include <memory>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class FriendBattleBar;
class FriendVo;

// Another player looked up by name, with a spar and the info screen.
class FriendBattlePanel : public BasePanel {
public:
    PLAT_COMPONENT(FriendBattlePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // A record holding only the player's name and id; asks the server for the role.
    void Create(const std::shared_ptr<FriendVo>& vo);
    void ShowView(const EventParam& obj = {});
    void OpenFriendInfo(const EventParam& obj);

    plat::Ref<FriendBattleBar> friendBattleBar;
    plat::Ref<plat::GameObject> btnInfo;
    std::shared_ptr<FriendVo> friendVo;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
