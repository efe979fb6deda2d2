#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class EquipVo;
class FriendEquipCell;
class HeroShuXing;
class HeroVo;
class NowHeroInfo;
class OtherRoleInfo;

// One hero of another player (side 0) beside one hero of the player's main line-up (side 1):
// plates, attribute sheets, the eight equipment slots and the worn sets, each side browsed on
// its own. A click on a piece shows it, or compares it when both heroes wear that slot.
class FriendInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(FriendInfoPanel)
    static constexpr int kSlots = 8;
    static constexpr int kLineUp = 6;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void ShowSuitEquipView(int type);
    void BtnClick(plat::GameObject* btn);
    void EquipClick0(plat::GameObject* btn);
    void EquipClick1(plat::GameObject* btn);

    std::vector<plat::Ref<FriendEquipCell>> equips0, equips1;
    plat::Ref<plat::UILabel> txtName0, txtName1;
    plat::Ref<plat::UITexture> bg0, bg1;
    plat::Ref<HeroShuXing> shuXingInfo0, shuXingInfo1;
    plat::Ref<NowHeroInfo> heroInfo0, heroInfo1;
    plat::Ref<plat::GameObject> btnLeft0, btnRight0, btnLeft1, btnRight1;
    plat::Ref<plat::GameObject> ScrollViewFri, scrollViewMe;
    plat::Ref<plat::GameObject> objKongFir, objKongMe;
    int nowHeroPos0 = 0;
    int nowHeroPos1 = 0;
    std::shared_ptr<HeroVo> nowHeroVo0, nowHeroVo1;
    std::array<std::shared_ptr<EquipVo>, kSlots> equipVos0, equipVos1;

    // The other player's details of the last pd 1071; none before the first one.
    static const OtherRoleInfo* OtherRole();

private:
    // The owned hero standing in a slot of the main line-up; none for an empty slot.
    static std::shared_ptr<HeroVo> LineUpHero(int slot);
    // From `from`, `step` 1 or -1 with wrap-around, the first slot holding a hero, each slot
    // looked at once; `from` when none holds one.
    static int NextLineUpSlot(int from, int step);
    void ShowSide(int type, const std::shared_ptr<HeroVo>& hero);
    void EquipClick(int type, plat::GameObject* btn);
};
