#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EquipVo;
struct StaticEquipVo;

// One equipment slot of another player's or the player's hero on the info screen: the piece's
// icon, name, levels and frame, or the slot's placeholder when nothing is worn there.
class FriendEquipCell : public plat::Component {
public:
    PLAT_COMPONENT(FriendEquipCell)

    void Fields(plat::FieldVisitor& v) override;
    // None draws the empty slot.
    void Create(std::shared_ptr<EquipVo> vo);
    void SetPos(int p) { pos = p; }
    void Show();

    plat::Ref<plat::UITexture> skillIcon, imgZhuanSheng;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtZhuangDeng;
    plat::Ref<plat::UISprite> bg, imgWare;
    plat::Ref<plat::GameObject> imgSuo;
    int pos = 0;
    std::shared_ptr<EquipVo> equipVo;
    const StaticEquipVo* staticEquipVo = nullptr;

private:
    void ShowEmpty(const std::string& prefix);
};
