#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class TanSuoBar;

// The exploration screen (234): one bar per squad, start-all and collect-all. Collect-all sends
// one squad at a time and moves on when the result of the last one closes.
class TanSuoPanel : public BasePanel {
public:
    PLAT_COMPONENT(TanSuoPanel)
    static constexpr const char* kBar = "UI/TanSuoPanel/TanSuoBar";
    static constexpr float kBarStep = 238;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* go);
    TanSuoBar* Bar(int32_t groupId) const;

    plat::Ref<plat::GameObject> btnYiJianTanSuo, btnYiJianShouHuo, barParent;
    std::vector<plat::Ref<TanSuoBar>> bars; // bar k-1 is squad k's
    bool firstInit = true;
    bool blTanSuoGrey = false;
    bool blShouHuoGrey = false;
    bool blShouHuoing = false;

private:
    void StartAll();
    void CollectAll();
    // Sends the collection of the first squad away over a minute; false when there is none.
    bool CollectNext();
    void OnPnClose(const EventParam& p);
    void OnHeroRemoved(const EventParam&);
    bool shouHuoDrawn_ = false; // the collect-all button shows blShouHuoGrey
    BusListeners listeners_;
};
