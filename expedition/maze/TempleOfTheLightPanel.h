#pragma once
#include <vector>

#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"

class YuanZhengBuffIcon;

// The temple of light (287): one of three offered effects is picked; with the revival effect
// the revival panel opens on top.
class TempleOfTheLightPanel : public MazeDialog {
public:
    PLAT_COMPONENT(TempleOfTheLightPanel)
    static constexpr float kPickDelay = 1.7f;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Draw() override;
    void OnResponse(const EventParam& = {});
    void BtnClick(plat::GameObject* go);
    void ShowEft(YuanZhengBuffIcon* icon, int param);

    std::vector<plat::Ref<YuanZhengBuffIcon>> buffs;
    plat::Ref<plat::GameObject> btnChoose0, btnChoose1, btnChoose2, btnBuff;
    plat::Ref<plat::TweenPosition> tp;
    plat::Ref<plat::TweenAlpha> ta;
    bool ifRevive = false;

protected:
    void OnDestroyed() override;

private:
    void Redraw(const EventParam&) { Draw(); }
};
