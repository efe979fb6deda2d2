#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/SelfScrollBar.h"

// A list cell of up to two levels of one tier. Its data is a list of ints: the tier, then the
// one or two level numbers.
class LaXiangFuBenDifficultBar : public SelfScrollBar {
public:
    PLAT_COMPONENT(LaXiangFuBenDifficultBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const EventParam& obj) override;
    void Show();
    void ClickBtn(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtNandu0, txtNandu1;
    plat::Ref<plat::UITexture> bar0, bar1;
    int nandu0 = 0, nandu1 = 0, fubenType = 0;
    plat::Color originColor = plat::Color::White();

protected:
    void Start() override;
};
