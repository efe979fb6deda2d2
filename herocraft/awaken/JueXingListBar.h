#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroVo;
class SpineHeroView;
struct StaticJueXingVo;

// One hero of the awakening list's strip: the awakening's name, its figure in the skin it
// gives, and the state marker.
class JueXingListBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JueXingListBar)

    static constexpr const char* kTemplate = "UI/JueXingPanel/JueXingListBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void AddSpineHeroView();

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> renwuzhong, yijuexing, weijuexing, weihuode, tsHeroView;
    const StaticJueXingVo* staticJueXingVo = nullptr;
    std::shared_ptr<HeroVo> heroVo;
    plat::Ref<SpineHeroView> heroView;
};
