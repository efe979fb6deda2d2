#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
class Widget;
} // namespace plat

// One grade of the recruitment pool: its title, total chance and its heroes two to a line.
class BoxShowBar : public plat::Component {
public:
    PLAT_COMPONENT(BoxShowBar)

    static constexpr const char* kCellTemplate = "UI/ZhaoMuPanel/BoxShowCell";
    static constexpr int kCellDx = 275, kCellDy = 110, kLineHeight = 116;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int color);

    // A rate such as "1.5%" read as a number in any locale; false (and 0) for anything else.
    static bool ParseRate(const std::string& rate, float& out);
    // One decimal, rounded half away from zero, then "%".
    static std::string FormatSum(float sum);

    int color = 0;
    plat::Ref<plat::UISprite> imgColor, imgBgCol, bg;
    plat::Ref<plat::UILabel> txtDesc, txtSum;
    plat::Ref<plat::Widget> txtContainer, container, container0, widThis;
};
