#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/JueXingArgs.h"

class SpineHeroView;
struct StaticJueXingVo;
struct StaticShenQiTaskVo;

// One hero's awakening (307): its skill, figure and task; start, follow, abandon and awaken.
// Redrawn on every pd 1108; once the template is awakened it opens the result above itself.
class JueXingPanel : public BasePanel {
public:
    PLAT_COMPONENT(JueXingPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t templateId, int32_t index);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const JueXingArgs& record);
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtSkillDesc, txtSkillType, txtTaskDesc, txtSkillName, txtName, txtProgress;
    plat::Ref<plat::GameObject> groupSkin, btnJueXing, btnStart, btnGo, btnFangQi, renwuzhong;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<plat::UITexture> bgTexture;
    int32_t templateId = 0;
    int32_t index = 0;
    const StaticJueXingVo* staticJueXingVo = nullptr;
    plat::Ref<SpineHeroView> heroView;
    const StaticShenQiTaskVo* staticTaskVo = nullptr;

private:
    BusListeners listeners_;
};
