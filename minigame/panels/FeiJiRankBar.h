#pragma once
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
struct FeiJiRankRoleVo;

// One ranked role: place, head picture, name and best distance.
class FeiJiRankBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(FeiJiRankBar)

    void Fields(plat::FieldVisitor& v) override;
    // `data` is the ranked role (std::shared_ptr<FeiJiRankRoleVo>).
    void Create(const std::any& data) override;
    void Show();

    std::shared_ptr<FeiJiRankRoleVo> rankVo;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtRank, txtDistance, txtName;
    bool bl = false;

protected:
    void Start() override;
};
