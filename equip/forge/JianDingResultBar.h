#pragma once
#include <array>
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class EquipVo;

// A row of five appraised pieces on the hundred-times result panel: name and quality frame;
// a tap on a piece opens its detail.
class JianDingResultBar : public plat::Component {
public:
    PLAT_COMPONENT(JianDingResultBar)

    static constexpr const char* kTemplate = "UI/EquipPanel/JianDingResultBar";
    using Row = std::array<std::shared_ptr<EquipVo>, 5>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const Row& row);

    std::vector<plat::Ref<plat::GameObject>> cells;
    Row pieces;
};
