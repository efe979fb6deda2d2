#pragma once
#include <array>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat
class EndlessScrollView;
struct StaticLaoQuQianDaoVo;

// Three days of the challenge sign-in track, one list row; a missing place is null.
using LaoQuGroup = std::array<const StaticLaoQuQianDaoVo*, 3>;

// The challenge sign-in (panel 1076): the battles still needed today and every day of the track
// in rows of three, redrawn on each pd 1111. It sends nothing itself.
class LaoQuQianDaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaoQuQianDaoPanel)
    static constexpr const char* kBarPath = "UI/ActivePanel/LaoQuQianDaoPanel/LaoQuQianDaoBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    // The table's rows in file order, three to a group; a short last group leaves places empty.
    static std::vector<LaoQuGroup> Groups();

    plat::Ref<plat::UILabel> txtChallenge;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<plat::Widget> bgSprite;
    int32_t nowDay = 1;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
