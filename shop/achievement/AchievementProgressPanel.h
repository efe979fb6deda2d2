#pragma once
#include "platform/runtime/GameObject.h"
#include "shop/achievement/ChengJiuVo.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/AchievementProgressArgs.h"

class AchievementProgressCell;

// The pop-up (panel 5001) the main screen opens for each newly reached achievement step; it
// shows the first layout while the series has a next step, the second on its last step.
class AchievementProgressPanel : public BasePanel {
public:
    PLAT_COMPONENT(AchievementProgressPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int32_t id);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const AchievementProgressArgs& record);
    void ClosePanel() override;

    plat::Ref<AchievementProgressCell> progressCell0, progressCell1;
    ChengJiuVo chengjiuVo;

protected:
    void Start() override;
};
