#pragma once
#include <cstdint>
#include <vector>

#include "ui/panels/BasePanel.h"

namespace plat {
class Widget;
}

// The heroes of a special dungeon's theme (panel 230): their icons in rows of six, the
// background sized to the rows.
class SpecialFuBenInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(SpecialFuBenInfoPanel)

    static constexpr const char* kIconPath = "UI/FuBenPanel/SpecialFuBenPanel/SpecialHeroIcon";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::vector<int32_t>& ids);
    void ShowView();

    plat::Ref<plat::GameObject> groupHero;
    plat::Ref<plat::Widget> bg;
    std::vector<int32_t> idList;
};
