#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UISprite;
class UITexture;
} // namespace plat

// The single-pull result (panel 102): one of four reveal effects, then the hero's pop-up, new or
// not, and the panel closes itself.
class ZHaoMuRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZHaoMuRewardPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& str);
    // How long each reveal plays before the pop-up.
    static float RevealTime(int n);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> imgColor;
    int effect = 0; // 1 to 4
};
