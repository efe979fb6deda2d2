#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// The daily-challenge tab of the daily hub: five entries (special dungeons, daily dungeons, world
// boss, arena, expedition), each named after the panel it opens, with a lock cover, a red dot and
// a done mark.
class RiChangFuBenPanel : public plat::Component {
public:
    PLAT_COMPONENT(RiChangFuBenPanel)

    static constexpr int kEntryCount = 5;

    void Fields(plat::FieldVisitor& v) override;

    void EnterPanel();
    void SetOpenInfo(plat::GameObject* entry);
    void ShowView(const EventParam& param = {});
    void UpdateSpecialFuBenPt(const EventParam& param = {});
    void UpdateFuBenPt(const EventParam& param = {});
    void UpdateWorldBossPt(const EventParam& param = {});
    void UpdatePVPPanelPt(const EventParam& param = {});
    void UpdateYuanZhengPanelPt(const EventParam& param = {});
    void btnOnClick(plat::GameObject* entry);
    // The idle level an entry needs (above), by its object name; -1 for an unknown entry.
    static int NeedLevel(const std::string& entryName);

    std::vector<plat::Ref<plat::GameObject>> fuBenBarTrans;
    std::vector<plat::Ref<plat::GameObject>> PtArr, sprCompleteArr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetDot(int index, bool on);
    void SetDone(int index, bool on);
    BusListeners listeners_;
};
