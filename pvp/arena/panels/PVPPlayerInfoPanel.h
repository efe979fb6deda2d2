#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
struct JjcRoleVo;

// An opponent's heroes (panel 362), shown beside the row it was opened from; a tap on a hero
// opens its info panel.
class PVPPlayerInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(PVPPlayerInfoPanel)

    static constexpr int kMainRoleTemplate = 80000001;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // The opponent and the world position of its row.
    void Create(std::shared_ptr<JjcRoleVo> vo, plat::Vec3 rowWorld);

    std::shared_ptr<JjcRoleVo> jjcVo;
    plat::Ref<plat::GameObject> ts;
    std::vector<plat::Ref<HeroIcon>> heros;

private:
    void Fill();
};
