#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class JiaYuanStreetCell;

// The street screen (1107): one district of a street with its six plots, a street list and a
// search by district name. A player without a home is sent to a district with free plots.
class JiaYuanStreetPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanStreetPanel)
    static constexpr int kStreets = 4;

    // 1 to 4 by name; any other street is the rubbish street.
    static std::string GetStreetName(int index);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void ChangeSelect(const EventParam& obj);
    void ShowResult(const EventParam& = {});
    void ResetToBeginning();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtBlock, txtStreetName;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> groupStreetName, btnStreetName, btnCloseScroller, btnGo, btnGoEmpty, notchField;
    plat::Ref<plat::UIInput> inputBlock;
    std::vector<plat::Ref<JiaYuanStreetCell>> streetCell;
    int nowStreetIndex = 0;

private:
    BusListeners listeners_;
};
