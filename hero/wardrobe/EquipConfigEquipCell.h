#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class EquipVo;

// A piece cell of the wardrobe's own templates; it draws only where its template sets `bl`.
class EquipConfigEquipCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipConfigEquipCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipVo> vo);
    void Show();

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    plat::Ref<plat::GameObject> groupNew, imgSuo;
    std::shared_ptr<EquipVo> equipVo;
    bool bl = false;
    int cellId = 0;
};
