#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct StaticShenQiVo;

// What the hero's unlock-task screen (253) and the main role's (321) share: the task list
// (the running task's progress, else the artifact's task ids), the start, abandon and
// activate buttons and the shard count.
class ShenQiTaskScreen : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiTaskScreen)

    static constexpr const char* kTaskBar = "UI/ShenQiPanel/ShenQiTaskBar";

    void Fields(plat::FieldVisitor& v) override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void ShowRoleInfo(const EventParam& = {});
    // A refused activation answers with pd 1004 alone: the button works again.
    void OnResult(const EventParam&);

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> btnJiHuo, btnFangQi, btnStart;
    plat::Ref<plat::UILabel> txtJiHuo, txtShenQiSuiPian;
    int32_t heroTemplatedId = 0;
    const StaticShenQiVo* staticVo = nullptr;
    bool finish = false;

protected:
    // The texts of the artifact (or the main role's three) below the list.
    virtual void ShowArtifact() {}
    // "btnStart" once ownership is settled.
    void StartTask();
    void FangQi();
    void JiHuo(bool sound);
    std::string QuestName() const;
    BusListeners listeners_;
    bool startWhite_ = true;
};
