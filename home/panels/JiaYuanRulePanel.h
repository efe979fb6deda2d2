#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The chances of each reward of one field level (1108) or pet level (1109), as a pie with a
// percentage per slice; the level is picked with the arrows or from a list of all 50.
class JiaYuanRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanRulePanel)
    static constexpr int kLevels = 50;
    static constexpr const char* kBar = "UI/JiaYuanPanel/JiaYuanFarmPanel/JiaYuanRuleBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void ShowProgress();
    void CheckBtn();
    void ChangeSelect(const EventParam& level);
    void BtnClick(plat::GameObject* btn);
    bool Pet() const { return panelId == PANEL_ID::JiaYuanPetInfoPanel; }
    // The weights of a reward text: the fourth part of each non-empty "#" entry.
    static std::vector<int> Weights(const std::string& reward);

    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::GameObject> groupScroll, btnLeft, btnRight, btnCloseScrollView;
    plat::Ref<EndlessScrollView> scrollView;
    std::vector<plat::Ref<plat::UISprite>> imgProgress;
    std::vector<plat::Ref<plat::UILabel>> txtPercent;
    int nowPage = 1;

protected:
    void OnDestroyed() override;

private:
    void FillList();
    BusListeners listeners_;
};
