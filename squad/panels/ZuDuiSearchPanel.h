#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The squad list (1084): the server's squads, a search by name, and a refresh by hand at most
// once every 10 seconds of real time, across openings.
class ZuDuiSearchPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiSearchPanel)
    static constexpr double kRefresh = 10;

    // Real time since start-up of the last refresh by hand; outlives the screen.
    static double LastFleshTime;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    bool ifFrame = false;
    plat::Ref<plat::GameObject> btnReflesh, btnSearch;
    plat::Ref<plat::UILabel> txtTime;
    plat::Ref<plat::UIInput> inputName;
    plat::Ref<EndlessScrollView> scroller;

private:
    void Waiting(bool on);
    double Real() const;
    BusListeners listeners_;
};
