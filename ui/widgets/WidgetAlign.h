#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class Widget;
}

enum class AlignType : int { None = 0, Top = 1, Center = 2, Left = 3, Right = 4 };
extern const plat::EnumInfo kAlignTypeEnum;

// Keeps a fixed list of widgets laid out by one of UITool's rules, every frame for as long as
// its object exists (hidden too), and once more at the end of its first frame.
class WidgetAlign : public plat::Component {
public:
    PLAT_COMPONENT(WidgetAlign)

    void Fields(plat::FieldVisitor& v) override;

    void Fit();
    // Centres the items at once with these arguments; the fields stay, so the next frame's
    // rule wins unless alignType is None.
    void SetCenter(bool horizontal, int space);

    AlignType alignType = AlignType::None;
    bool horizontal = true;
    int space = 0;
    plat::Ref<plat::Widget> container;
    std::vector<plat::Ref<plat::Widget>> items;
    bool fit = false;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<plat::Widget*> Items() const;
    bool registered_ = false;
};
