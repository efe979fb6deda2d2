#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "ui/widgets/SelectBtn.h"

// A row of tabs with exactly one selected tab index. The selection is an index value, so two
// buttons with the same index light up together and an index no button has lights none.
class SelectGroup : public plat::Component {
public:
    PLAT_COMPONENT(SelectGroup)

    void Fields(plat::FieldVisitor& v) override;
    // Hooks the buttons' clicks; the looks wait for the panel's SetIndex.
    void Start() override;

    // Takes over buttons made at run time (rows of a tab list), in list order, and hooks them.
    void ExitStart(const std::vector<SelectBtn*>& sels);
    // Selects without calling back: the panel shows that tab's content itself.
    void SetIndex(int index);
    void ChangeSelect();
    // The buttons' component flags only; looks, Enable and hooks stay.
    void SetSelectEnabled(bool bol);
    // The click of a hooked object: the button on it or the nearest one above it.
    void BtnClick(plat::GameObject* goObj);

    std::vector<plat::Ref<SelectBtn>> selects;
    int nowSelect = 0;
    CallBackFunctionWithInt callBack;
    CallBackFunctionWithInt callBackDisable;
    CallBackFunctionWithInt callBackReclick;

private:
    void Hook();
    void HookObject(plat::GameObject* go);
};
