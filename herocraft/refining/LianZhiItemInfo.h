/*
 * Declares the dialog that holds one material, redraws it on slot messages and starts one unit of
 * it.
 */
#pragma once
#include <memory>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

struct PackageVo;

// The material dialog (166): one material with its description; its button starts one unit.
class LianZhiItemInfo : public BasePanel {
public:
    PLAT_COMPONENT(LianZhiItemInfo)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<PackageVo> obj);
    using BasePanel::Show;
    // The event's content is not read; the drawing comes from packageVo and the tables.
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> btnLianZhi, imgTip;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtNum, txtName, txtDesc;
    // Shared with whoever called Create; null until then.
    std::shared_ptr<PackageVo> packageVo;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
