#pragma once
#include <cstdint>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct StaticFeiJiGuideVo;

// The guide overlay (1926): a shade with a rectangular hole around the target, a frame round
// the hole, a pointer at one side of it and a hint. Four shade pieces meet at the hole's
// corners, each covering the screen on one side of it; a row without a side (0) shows the
// full shade instead.
class FeiJiGuidePanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiGuidePanel)

    void Fields(plat::FieldVisitor& v) override;
    // The step to draw; called right after Create, before the first frame.
    void CreateGuide(int32_t id) { nowId = id; }
    void ShowView();

    int32_t nowId = 0;
    const StaticFeiJiGuideVo* staticVo = nullptr;
    plat::Ref<plat::GameObject> anchor;
    plat::Ref<plat::UISprite> rect0, rect1, rect2, rect3, allRect, imgMiaoBian;
    plat::Ref<plat::GameObject> groupAnim, groupDi;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> anim;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void ApplyAnchor(const std::string& side);
};
