#pragma once
#include <memory>
#include <vector>

#include "social/friend/BaseFriendBar.h"

class HeroIcon;
class RoleSimpleInfo;

// The sparring row under a friend (and inside the sparring panel): the role found by name
// with its heroes and the fight button.
class FriendBattleBar : public BaseFriendBar {
public:
    PLAT_COMPONENT(FriendBattleBar)
    static constexpr int32_t kMainRoleHero = 80000001;
    static constexpr double kSparSeconds = 10;

    void Fields(plat::FieldVisitor& v) override;
    // Takes a std::shared_ptr<RoleSimpleInfo>.
    void Create(const std::any& obj) override;

    plat::Ref<plat::UILabel> txtZhanLi;
    std::vector<plat::Ref<HeroIcon>> heros;
    plat::Ref<plat::GameObject> btnBattle;
    std::shared_ptr<RoleSimpleInfo> roleVo;
    // One lock for every sparring row, for the whole run of the application.
    static double AttackTime;

protected:
    void Start() override;
    void Show() override;

private:
    void OnBattle();
};
