#pragma once
#include <string>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The support mails (panel 1159) and, with the same class, the season reward mails (panel
// 1185, mails of eType 3 only): the two totals, one row per mail, claim one or all.
class WeiMianZhanYaZhuInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanYaZhuInfoPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanJueZhanPanel/WeiMianZhanYaZhuInfoBar";
    static constexpr int kRewardType = 3; // the eType of the season reward mails

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);
    void CallBack(const std::string& text);
    void SuccessPackage(const EventParam& = {});
    // Whether this panel lists a mail of that eType.
    bool Lists(int eType) const;

    std::string desc;
    plat::Ref<plat::GameObject> btnYiJian, groupTongJi;
    plat::Ref<plat::UILabel> txtAllReward, txtXueJingReward;
    plat::Ref<EndlessScrollView> scroller;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
