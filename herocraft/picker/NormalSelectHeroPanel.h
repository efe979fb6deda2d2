#pragma once
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelectGroup.h"

class HeroVo;

// The shared hero picker (1058; 1069 with the synthesis hall's tabs). It lists the heroes the
// asking feature allows and announces a tapped one; the listener that accepts it closes the
// picker.
class NormalSelectHeroPanel : public BasePanel {
public:
    PLAT_COMPONENT(NormalSelectHeroPanel)

    static constexpr const char* kBarPath = "UI/HeroTuJianPanel/NormalSelectHeroBar";
    static constexpr int kMinRows = 8;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView();
    void ChangeSelect(int tab);
    std::vector<HeroVo*> GetList();

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> myScroller;
    int nowselect = 1;
    // The template-only entries of the current list.
    std::vector<std::shared_ptr<HeroVo>> standAlone;
};
