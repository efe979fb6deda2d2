#pragma once
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class DropItem;
struct FeiJiTaskVo;
struct StaticFeiJiEveryDayTaskVo;

// One daily task: text with progress, a filled bar, its reward icons and the claim button or
// the claimed mark.
class FeiJiEveryDayTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(FeiJiEveryDayTaskBar)

    void Fields(plat::FieldVisitor& v) override;
    // `data` is the task (std::shared_ptr<FeiJiTaskVo>).
    void Create(const std::any& data) override;
    void Show();
    void OnBtnClick(plat::GameObject* control);

    std::shared_ptr<FeiJiTaskVo> taskVo;
    const StaticFeiJiEveryDayTaskVo* staticVo = nullptr;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::UISprite> spriteProgress;
    plat::Ref<plat::GameObject> btnLingQu, ylq;
    std::vector<plat::Ref<DropItem>> drops;
    bool bl = false;

protected:
    void Start() override;
};
