#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "ui/lists/SelfScrollViewVo.h"

namespace plat {
class UIPanel;
class UIScrollView;
} // namespace plat

// A list that lays all its rows out at once, top to bottom from the clip region's top left
// corner, without recycling. It only grows.
class SelfScrollView2 : public plat::Component {
public:
    PLAT_COMPONENT(SelfScrollView2)

    void Fields(plat::FieldVisitor& v) override;

    // Appends a record; a template without a root widget is refused (logged).
    void AddChild(const plat::GameObject* templ, const EventParam& data);
    // Makes the rows of the records that have none yet; each row gets its data through Create.
    void Init();

    plat::Ref<plat::GameObject> dragObject;
    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::UIScrollView> scrollView;
    std::vector<SelfScrollViewVo> datas;

protected:
    void OnCreated() override;

private:
    size_t made_ = 0;
    float filled_ = 0;
};
