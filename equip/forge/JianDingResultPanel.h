#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class EquipVo;
class TweenController;

// The result of a hundred-times appraisal: the new pieces of the bag, most valuable first, five
// a row, and the smelting value the automatic smelting gave back.
class JianDingResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(JianDingResultPanel)

    static constexpr int kRowHeight = 105;
    static constexpr int kExtraHeight = 115;
    static constexpr int kPerRow = 5;
    static constexpr int kMaxTimes = 100;

    using Row = std::vector<std::shared_ptr<EquipVo>>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& obj1);
    void ShowRongLian(const EventParam& obj);
    plat::Task CreateBar(std::vector<Row> result, int generation);
    static int SortEquip(const EquipVo& e1, const EquipVo& e2);
    // The label's value: what the server's automatic smelting gave back.
    static int Gained(int lastRongLianZhi, int price, int now);

    plat::Ref<plat::Widget> rewardGroup;
    plat::Ref<plat::UILabel> txtRongLian;
    plat::Ref<TweenController> tc;
    int lastRongLianZhi = 0;
    std::vector<std::vector<std::shared_ptr<EquipVo>>> sendResult;
    std::vector<plat::Ref<plat::GameObject>> rows;

protected:
    void OnDestroyed() override;

private:
    bool listening_ = false;
    int generation_ = 0;
};
