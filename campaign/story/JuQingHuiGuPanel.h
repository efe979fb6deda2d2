#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class BoxCollider;
class UILabel;
} // namespace plat
class EndlessScrollView;

// The story review (201): chapter by chapter, the descriptions of the level ranges reached, each
// with a replay of the stories already passed.
class JuQingHuiGuPanel : public BasePanel {
public:
    PLAT_COMPONENT(JuQingHuiGuPanel)

    static constexpr float kGrey = 0.5f;

    void Fields(plat::FieldVisitor& v) override;

    // Argument: the chapter as an int.
    void Show(const EventParam& obj);
    using BasePanel::Show;
    void BtnClick(plat::GameObject* go);

    plat::Ref<EndlessScrollView> myScroller;
    plat::Ref<plat::GameObject> btnMenu, btnBefore, btnNext;
    plat::Ref<plat::BoxCollider> boxBefore, boxNext; // the page buttons' tap areas
    plat::Ref<plat::UILabel> txtPage, txtTitle;
    int nowCharpter = 1;
    int maxCharpter = 1;

protected:
    void Start() override;

private:
    bool HasRows(int charpter) const;
    void SetPageButton(const plat::Ref<plat::GameObject>& btn, const plat::Ref<plat::BoxCollider>& box, bool on);
};
