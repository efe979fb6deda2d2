#pragma once
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

// The camp war's sign-up screen (panel 1122): before the start a countdown to it, on day 1 a
// countdown to the end of sign-up with the sign-up button, which opens the squad editor where
// saving signs up. When the sign-up day ends while it is open it hands over to the battle-day
// hub.
class ZhenYingZhanBaoMingPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanBaoMingPanel)
    static constexpr int kEditorSlide = 706;
    static constexpr int kMinLevel = 50;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    // The countdown before the start: "还有d天h小时" a day or more ahead, else the clock text.
    static std::string StartText(int64_t secondsToStart);

    plat::Ref<plat::UITexture> img;
    plat::Ref<plat::UILabel> txtTime, txtBaoMing;
    plat::Ref<plat::GameObject> btnBaoMing, btnYiBaoMing, btnInfo;
    int64_t deltaSeconds = 0;
    bool ifUpdate = true;

private:
    void ShowButtons();
    BusListeners listeners_;
};
