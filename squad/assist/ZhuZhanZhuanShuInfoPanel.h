#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
struct StaticZhuZhanVo;

// The exclusive hero of each slot and the share it lends (340).
class ZhuZhanZhuanShuInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanZhuanShuInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticZhuZhanVo* staticVo);

    const StaticZhuZhanVo* staticVo = nullptr;
    std::vector<plat::Ref<HeroIcon>> heroicon;
    std::vector<plat::Ref<plat::UILabel>> txtAdds;
};
