#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class LianZhiItem;
class PackageItem;
class SelfCheckBox;

// The refining screen (165): four slots with their clocks, the refinable materials, the
// collect-all button and the one-click choice (kept per login name).
class LianZhiPanel : public BasePanel {
public:
    PLAT_COMPONENT(LianZhiPanel)

    // The one-click mode the material cells read; outlives the panel.
    static bool YiJianSelect;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void ShowOpenYiJian(bool on);
    void BtnClick(plat::GameObject* = nullptr);
    void OnCheckBox(int);
    static std::string CheckKey();

    plat::Ref<LianZhiItem> cell1, cell2, cell3, cell4;
    plat::Ref<SelfCheckBox> selfCheckBox;
    std::vector<plat::Ref<PackageItem>> items;
    plat::Ref<plat::GameObject> btnYiJian;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
