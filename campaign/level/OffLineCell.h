#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat
class DropItem;

// One reward category row of the idle-income and quick-battle results: partners, equipment or
// materials, four icons to a line, the entries of one id merged.
class OffLineCell : public plat::Component {
public:
    PLAT_COMPONENT(OffLineCell)
    static constexpr const char* kTemplate = "UI/GameLevelPanel/OffLineCell";
    static constexpr const char* kDropTemplate = "UI/PublicPanel/DropItem1";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& drop, int id, std::function<void()> closecb);
    void Show();
    // 142 for up to four icons, 100 more for each further line of four.
    static int HeightFor(int entries);

    plat::Ref<plat::GameObject> groupFull, groupEmpty;
    plat::Ref<plat::UILabel> title, title1;
    plat::Ref<plat::Widget> rect, container, rewardGroup;
    std::string drop;
    int id = 0;
    std::vector<plat::Ref<DropItem>> drops;
    std::function<void()> closecb;

protected:
    void Start() override;
};
