#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
struct StaticGameLevelSaoDangVo;

// Asks how to pay for a quick battle (388): diamonds by today's price row, or one voucher.
class QuickBattleConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(QuickBattleConfirmPanel)
    static constexpr int kVoucherItem = 4300026;
    static constexpr int kDayLimit = 100;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView();
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::UILabel> txtDesc, txtZuanShi, txtItem;
    plat::Ref<plat::GameObject> btnZuanShi, btnItem;
    const StaticGameLevelSaoDangVo* staticSaoDangVo = nullptr;

protected:
    void Start() override;

private:
    void OpenResult(bool voucher);
};
