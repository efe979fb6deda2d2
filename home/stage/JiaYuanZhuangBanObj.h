#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"

// A tile marker of decoration mode, also the footprint marker of a selected piece: a label
// naming its tile and a plain and a highlighted look, exactly one of them shown.
class JiaYuanZhuangBanObj : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBanObj)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanZhuangBan/JiaYuanZhuangBanObj";

    void Fields(plat::FieldVisitor& v) override;

    // Writes "x,y" (the stage passes row, column) and shows the plain look.
    void Create(int x, int y);
    void Select(bool bl);
    void ChangeColor(const plat::Color& color);
    bool Enable() const { return _enable; }
    // Hides or shows the marker's visible part (a blocked tile keeps its marker hidden).
    void SetEnable(bool on);

    plat::Ref<plat::UILabel> text;
    plat::Ref<plat::Widget> select, noSelect;
    plat::Ref<plat::GameObject> objSel;

private:
    bool _enable = true;
};
