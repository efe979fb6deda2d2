#pragma once
#include <any>

#include "hero/skill/Active7Vo.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct StaticShenQiTaskVo;

// One task of a specialisation task set: its text, progress and a way to where it is done.
class HeroSkillZhuanJingTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroSkillZhuanJingTaskBar)

    void Fields(plat::FieldVisitor& v) override;
    // An Active7Vo shows running progress; an int task id shows the target alone.
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    Active7Vo taskVo;
    bool preview = false;
    const StaticShenQiTaskVo* staticVo = nullptr;
    plat::Ref<plat::UILabel> txtDesc, txtProgress;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<plat::GameObject> imgFinish, btnGo;

protected:
    void Start() override;
};
