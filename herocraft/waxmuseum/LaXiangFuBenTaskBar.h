#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticLaXiangRenWuVo;
struct TaskVo;

// One dungeon task: its text, the reward count and, by state, the claim button with its dot
// (claimable), nothing (in progress) or the claimed mark (no longer listed).
class LaXiangFuBenTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LaXiangFuBenTaskBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void ClickBtn(plat::GameObject* go);

    plat::Ref<plat::GameObject> btnGet, imgPt, yilingqu;
    plat::Ref<plat::UILabel> imgTitle, dropNum;
    const StaticLaXiangRenWuVo* staticVo = nullptr;
    const TaskVo* taskVo = nullptr;

protected:
    void Start() override;
};
