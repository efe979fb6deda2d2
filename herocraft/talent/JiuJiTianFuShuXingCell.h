#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

// One bonus of the ultimate talent's next level: attribute name, icon and "+value".
class JiuJiTianFuShuXingCell : public plat::Component {
public:
    PLAT_COMPONENT(JiuJiTianFuShuXingCell)
    static constexpr const char* kTemplate = "UI/TianFuPanel/JiuJiTianFuShuXingCell";

    void Fields(plat::FieldVisitor& v) override;
    // "attribute id|value"; the value is shown as it stands.
    void Create(const std::string& item);

    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UILabel> txtDesc, txtAdd;
    plat::Ref<plat::UISprite> imgIcon;
};
