#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
struct StaticGuideVo;

// The step text panel (3008), opened by the tutorial scripts: a step's text typed out, one
// character every 4 fixed steps; its next button finishes the step once the text is whole.
class TipGuidePanel : public BasePanel {
public:
    PLAT_COMPONENT(TipGuidePanel)

    static constexpr int kStepsPerChar = 4;

    void Fields(plat::FieldVisitor& v) override;

    void Create(const StaticGuideVo& pram);
    bool PlayWord();
    void BtnClick(plat::GameObject* go);
    void OnGuide(const EventParam& obj = {});

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> btnNext;
    const StaticGuideVo* guideVo = nullptr;
    int guideId = 0;
    std::string word;
    int wordIndex = 0;
    int playSpeed = 0;
    bool ifUpdate = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void FixedUpdate() override;

private:
    bool listening_ = false;
};
