#pragma once
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct FeiJiTaskVo;

// One task of the pause list: icon, text with progress and a bar; tapping a finished task
// claims it.
class FeiJiPauseBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(FeiJiPauseBar)
    static constexpr int kFullWidth = 370;

    void Fields(plat::FieldVisitor& v) override;
    // `data` is the task (std::shared_ptr<FeiJiTaskVo>).
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;
    void OnBtnClick(plat::GameObject* control);
    static int ProgressWidth(int32_t param, int32_t targetNum);

    plat::Ref<plat::UISprite> icon, ylq, progress;
    plat::Ref<plat::UILabel> txtDesc;
    bool bl = true;
    std::shared_ptr<FeiJiTaskVo> taskVo;
};
