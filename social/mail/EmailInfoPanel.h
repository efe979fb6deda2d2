#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat
class EmailVo;

// One mail (panel 56): its text and reward, with claim or delete. It holds the model's own
// record, so a pd 1050 that changes the mail redraws it in place.
class EmailInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(EmailInfoPanel)

    static constexpr const char* kDropItem = "UI/PublicPanel/DropItem";
    static constexpr int kIconsPerRow = 4;
    static constexpr int kIconStep = 100;

    // "2024年3月5日9:7:2": the UTC+8 calendar of a send time in ms, no leading zeros.
    static std::string FormatTime(int64_t sendTimeMs);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::shared_ptr<EmailVo> mail);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtTitle, txtSendName, txtTime, txtContent;
    plat::Ref<plat::Widget> widget, rewardGroup;
    plat::Ref<plat::GameObject> btnGetReward, btnDelete, lbYlq;
    std::shared_ptr<EmailVo> emailVo;

protected:
    void OnDestroyed() override;

private:
    void LayRewards();

    BusListeners listeners_;
};
