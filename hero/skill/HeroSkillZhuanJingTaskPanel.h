#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
} // namespace plat
class EndlessScrollView;
struct StaticZhuanSheng6Vo;

// The specialisation task set of one hero (panel 343): preview or progress of its tasks, and
// start, give up and activate.
class HeroSkillZhuanJingTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroSkillZhuanJingTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int templateId);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    int heroTemplatedId = -1;
    bool finish = false;
    const StaticZhuanSheng6Vo* staticZhuanSheng6Vo = nullptr;
    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<plat::GameObject> btnRule, btnStart, btnJiHuo, btnFangQi;
    plat::Ref<plat::UILabel> txtJiBan;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnZhuanJing(const EventParam&);
    bool listening_ = false;
};
