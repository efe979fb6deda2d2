#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The seven-day sign-in (1921): claimed days marked, today's claimable day spinning, each day's
// reward count; the claim's answer redraws and closes it.
class FeiJiQianDaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiQianDaoPanel)
    static constexpr int kDays = 7;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void btnclick(plat::GameObject* control);
    void OnShare();
    // The count of a "type|id|count" reward; 0 when it has no number there.
    static int32_t RewardCount(const std::string& reward);

    plat::Ref<plat::GameObject> btnClose, btnLingQu;
    std::vector<plat::Ref<plat::GameObject>> yqds, kqds;
    std::vector<plat::Ref<plat::UILabel>> txts;
    bool klq = false;
    bool share = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void onGetComplete(const EventParam&);
    BusListeners listeners_;
};
