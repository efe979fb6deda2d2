/*
 * Declares the detail panel that compares a warrior with his best challenger. The holder
 * references come in through Fields, SuperAwake turns them into rows of hero icons, and Create
 * fills those rows from the shared role.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class HeroVo;
class WeiMianZhanRoleVo;

// One warrior of the own plane against the best challenger of the other plane, team by team.
class WeiMianZhanXuanBaVSInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaVSInfoPanel)
    using Row = std::vector<plat::Ref<HeroIcon>>;

    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;
    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    plat::Ref<plat::UILabel> txtJiFen, txtName1, txtName2, txtServer1, txtServer2;
    plat::Ref<plat::UITexture> headIcon1, headIcon2;
    plat::Ref<plat::GameObject> objTianQi1, objFeiLun1, objTianQi2, objFeiLun2;
    plat::Ref<plat::GameObject> heros11, heros12, heros13, heros21, heros22, heros23;

private:
    // Rows 0 to 2 come from heros11 to heros13, rows 3 to 5 from heros21 to heros23. SuperAwake
    // and Create must agree on this order.
    std::array<Row, 6> rows_;
};
