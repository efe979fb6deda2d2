#pragma once
#include <cstdint>
#include <functional>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class SelectGroup;

// The saved line-up bar of the editor (campaign and endless tower): one tab per saved line-up,
// its name, the use button and the rename button. A saved line-up the server has not stored yet
// is first created there as a copy of the main line-up.
class BuZhenSave : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenSave)

    void Fields(plat::FieldVisitor& v) override;
    void OnSelect(int index);
    void Draw();
    void ClickUse(plat::GameObject* = nullptr);
    void ClickChangeName(plat::GameObject* = nullptr);
    // Sends the six placements that copy the main line-up into `nowIndex` when the model has no
    // line-up of that id.
    void MakeSure();

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> btnChangeName;
    plat::Ref<plat::GameObject> btnUse;
    plat::Ref<plat::GameObject> btnUsed;
    std::function<void(int)> onSelect;
    int32_t nowIndex = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnBuZhen(const EventParam&);
};
