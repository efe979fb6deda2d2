#pragma once
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class OffLineCell;

// The quick-battle result (176): sends the purchase (diamonds or a voucher) and shows today's
// count, the gold and experience and the non-empty reward rows.
class QuickBattlePanel : public BasePanel {
public:
    PLAT_COMPONENT(QuickBattlePanel)

    void Fields(plat::FieldVisitor& v) override;
    // Before the panel's start step: pay with a voucher instead of diamonds.
    void Create(bool ifJiaSuQuan_) { ifJiaSuQuan = ifJiaSuQuan_; }
    void ShowView(const EventParam& obj = {});
    void CloseClick() { ClickCloseBg(nullptr); }
    void ClosePanel() override;

    plat::Ref<plat::GameObject> obj, rewardGroup, tsGold, tsExp;
    plat::Ref<plat::UILabel> txtExp, txtGold, txtTime;
    std::vector<plat::Ref<OffLineCell>> offLineCells;
    bool ifJiaSuQuan = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
