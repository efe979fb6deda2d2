#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The reincarnation task panel (1033): the tasks of the next reincarnation, the claim of the
// further tasks, the boss fight and the activation, and the level the next one opens.
class ZhuanShengTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuanShengTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> btnJiHuo, btnBoss, btnLingQu, btnRule;
    plat::Ref<plat::UILabel> txtLevel;
    std::vector<plat::Ref<plat::GameObject>> descs;
    bool finish = false;
    bool finish2 = true;

private:
    void OnResult(const EventParam&);
    void SetBoxes(bool on);
    void Button(plat::Ref<plat::GameObject>& btn, bool white);
    BusListeners listeners_;
    bool bossGrey_ = false, lingQuGrey_ = false;
};
