#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class JiaYuanFarmCell;
class SelfCheckBox;

// The own fields (1098): cells sorted by level, target kinds, one-click breeding, plant all.
class JiaYuanFarmPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanFarmPanel)
    static constexpr int32_t kBreedLimit = 100;

    // Shared with the cells: a run refuses their buttons, the chosen kinds mark them.
    static bool shuaxin;
    static std::vector<int> nowSelectItems;
    // A cell's breed request went out; the next home message is its answer.
    static void BreedSent(int32_t field);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void ShuaXin(const EventParam& = {});
    void DoShuaXin(JiaYuanFarmCell* cell);
    void UpdateSelect();
    void ChangeSelect(int kindIndex);
    static bool SortShuaXin(const JiaYuanFarmCell* a, const JiaYuanFarmCell* b);
    void BtnClick(plat::GameObject* btn);

    std::vector<plat::Ref<JiaYuanFarmCell>> farmCells;
    std::vector<plat::Ref<SelfCheckBox>> items;
    plat::Ref<plat::UILabel> txtShuaXin;
    plat::Ref<plat::GameObject> mask, btnInfo, btnAnPai, btnShuaXin, btnYiJian;
    size_t shuaXinIndex = 0;

private:
    void EndRun(const char* reason);
    void OnResult(const EventParam&);
    void OnHome(const EventParam&);
    BusListeners listeners_;
    static JiaYuanFarmPanel* running_;
    static bool awaitingBreed_;
};
