#pragma once
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class DropItem;
struct PackageVo;

// One picker row: five item icons; an empty place shows an empty icon.
class NormalSelectItemBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(NormalSelectItemBar)

    using Row = std::vector<std::shared_ptr<PackageVo>>; // five places, none for an empty one

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;

    std::vector<plat::Ref<DropItem>> items;
    Row packageVos;
};
