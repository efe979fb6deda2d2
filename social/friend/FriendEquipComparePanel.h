#pragma once
#include <memory>
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EquipCompareFit;
class EquipInfoOneCell;
class EquipVo;

// Another player's piece (left) beside the player's piece of the same slot (right), read only.
class FriendEquipComparePanel : public BasePanel {
public:
    PLAT_COMPONENT(FriendEquipComparePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& name0, const std::string& name1, std::shared_ptr<EquipVo> equipVo0,
                std::shared_ptr<EquipVo> equipVo1, int level0, int level1);

    plat::Ref<EquipInfoOneCell> equipCell0, equipCell1;
    plat::Ref<EquipCompareFit> compareFit;
    plat::Ref<plat::UILabel> txtName0, txtName1;
};
