#pragma once
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

#include <string>
#include <vector>

// Carries reward pieces from a point on screen to their counter on the main screen: currencies
// as a burst of flying icons, everything else as one flying item icon. One panel serves every
// flight and lives 2 s past the latest one.
class DropItemFlyPanel : public BasePanel {
public:
    PLAT_COMPONENT(DropItemFlyPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // Flights asked for before the panel started wait and play in order when it starts.
    void Create(const std::string& drop, plat::Vec3 startPosition, plat::Vec3 offsetLocalPosition);

    plat::Ref<plat::GameObject> tsJinBi;
    plat::Ref<plat::GameObject> tsZuanShi;
    plat::Ref<plat::GameObject> tsJingYan;
    plat::Ref<plat::GameObject> tsXueJing;
    plat::Ref<plat::GameObject> tsItem;
    plat::Ref<plat::GameObject> tsEft;
    plat::Ref<plat::GameObject> tempTs;
    plat::Ref<plat::GameObject> notichField;

    std::vector<std::string> drops;
    std::vector<plat::Vec3> positions;
    std::vector<plat::Vec3> offsetLocalPositions;
    bool ifStarted = false;

protected:
    void OnDestroyed() override;

private:
    void ShowFly(const std::string& drop, plat::Vec3 startPosition, plat::Vec3 offset);
    void ScheduleClose();
    void CloseSelf(const EventParam&);
};
