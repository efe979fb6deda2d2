#pragma once
#include <string>
#include <vector>

#include "ui/panels/BasePanel.h"

namespace plat {
class UIScrollView;
}
class SelectGroup;
class SelfCheckBox;

// The strategy guide (322): help pages, one per tab, and the choice whether the campaign screen
// shows its folding button column.
class GongLvePanel : public BasePanel {
public:
    PLAT_COMPONENT(GongLvePanel)

    static constexpr const char* kKeySuffix = "#showGongLveInBattle";

    void Fields(plat::FieldVisitor& v) override;

    void Select(int index);
    void CheckBoxSelect(int i);
    // The stored choice of the signed-in role: shown unless stored as other than "True", and
    // never in review mode.
    static bool ReadShowGongLve();
    static std::string Key();

    plat::Ref<plat::UIScrollView> scroller;
    plat::Ref<SelfCheckBox> checkBox;
    plat::Ref<SelectGroup> selectGroup;
    std::vector<plat::Ref<plat::GameObject>> objs;

protected:
    void Start() override;
};
