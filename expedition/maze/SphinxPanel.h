#pragma once
#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/UILabel.h"

// The Sphinx riddle (289): a question with three answers; the outcome opens its text panel.
class SphinxPanel : public MazeDialog {
public:
    PLAT_COMPONENT(SphinxPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Draw() override;
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtQuestion, txtAnswer0, txtAnswer1, txtAnswer2;
    plat::Ref<plat::GameObject> btnAnswer0, btnAnswer1, btnAnswer2;

protected:
    void OnDestroyed() override;

private:
    void Redraw(const EventParam&) { Draw(); }
    void Answers(bool on);
};
