#pragma once
#include "platform/runtime/Math.h"
#include "ui/lists/EndlessScrollerBar.h"

#include "core/BusListeners.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct StaticFeiJiPiFuVo;

// One skin of the carousel: picture, name picture, how it is obtained, its bonus lines and the
// use button or the in-use mark; a skin not owned is blacked out. Every live cell redraws on
// the role's updates, and shrinks with its distance from the screen's centre.
class FeiJiSkinCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(FeiJiSkinCell)

    void Fields(plat::FieldVisitor& v) override;
    // `data` is the skin row (const StaticFeiJiPiFuVo*).
    void Create(const std::any& data) override;
    void Show(const EventParam& = {});
    void OnBtnClick(plat::GameObject* control);
    // 1 at the centre, 0.9 at 275 units off it, shrinking on without a bound.
    static float ScaleAt(float distance);

    const StaticFeiJiPiFuVo* staticVo = nullptr;
    plat::Ref<plat::GameObject> group;
    plat::Ref<plat::UISprite> sprIcon, sprPiFuName, sprTiaoJian;
    plat::Ref<plat::UILabel> labTiaoJian, labDesc;
    plat::Ref<plat::GameObject> btnUse, sprShiYongZhong;
    plat::Color activeColor1, activeColor2, InactiveColor;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
