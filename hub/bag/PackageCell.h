#pragma once
#include <memory>

#include "hub/bag/PackageSlot.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

// One place of the bag grid. A tap on an entry opens the item dialog (2003), on a piece the
// equipment detail (1050); an empty place does nothing.
class PackageCell : public plat::Component {
public:
    PLAT_COMPONENT(PackageCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::shared_ptr<EquipVo>& equip, const std::shared_ptr<PackageVo>& package);
    void Show();
    void BtnClick(plat::GameObject* evt);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UILabel> txtJie;
    plat::Ref<plat::UISprite> laxiangKuang;
    plat::Ref<plat::UISprite> equipBg;

    std::shared_ptr<EquipVo> equipVo;
    std::shared_ptr<PackageVo> packageVo;

private:
    void ShowItem(const PackageVo& entry);
    void ShowEquip(const EquipVo& piece);
    void ShowEmpty();
};
