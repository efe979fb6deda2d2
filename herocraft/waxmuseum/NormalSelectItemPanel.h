#pragma once
#include <memory>
#include <vector>

#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct PackageVo;

// The item picker (323): rows of five icons, at least eight rows; a tap on a filled icon
// hands its entry back through the shared selection and event 10000079, then closes.
class NormalSelectItemPanel : public BasePanel {
public:
    PLAT_COMPONENT(NormalSelectItemPanel)

    static constexpr const char* kBarTemplate = "UI/LaXiangGuanPanel/LaXiangExchangePanel/NormalSelectItemBar";
    static constexpr int kPerRow = 5;
    static constexpr int kMinRows = 8;

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::vector<std::shared_ptr<PackageVo>> entries);
    void ShowView();

    std::vector<std::shared_ptr<PackageVo>> cells;
    plat::Ref<EndlessScrollView> scroller;
};
