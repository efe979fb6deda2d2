#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

struct PackageVo;

// A refinable material of the refining screen's grid. A tap starts a batch in one-click mode
// or opens the material dialog.
class PackageItem : public plat::Component {
public:
    PLAT_COMPONENT(PackageItem)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<PackageVo> obj);
    void Show();
    void BtnClick(plat::GameObject* = nullptr);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtNum, txtName;
    plat::Ref<plat::GameObject> imgTip;
    std::shared_ptr<PackageVo> packageVo;
};
