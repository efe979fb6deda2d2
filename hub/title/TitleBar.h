#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticTitleVo;

// One row of the title screen: the title's picture and text and its wear / take-off / preview
// buttons. The buttons only send requests; the row redraws when the server's pd 1086 comes back.
class TitleBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(TitleBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void Show();

    const StaticTitleVo* staticTitleVo = nullptr; // a row of the title table, which outlives the list
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UILabel> txtDesc;
    // The title's name as text, for builds whose title pictures are not shipped (optional).
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> btnChange, btnXieXia, btnPreview;

protected:
    void Start() override;
};
