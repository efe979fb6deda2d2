#pragma once
#include <cstdint>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;
class UIScrollView;
class ZuDuiZongLanCell;
namespace plat {
class UIPanel;
}

// The stationed-hero overview (1141): the 32 maps of one difficulty grouped by the attribute
// their stationed hero raises.
class ZuDuiZongLanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiZongLanPanel)

    static void Open(int32_t nowType, int32_t nandu);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int32_t nowType, int32_t nandu);
    void OnTab(int index);
    void SortCellPos();

    int32_t nowType = -1;
    int32_t nandu = 1;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> cellContainer, txtTemplate;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UIPanel> view;
    std::vector<plat::Ref<ZuDuiZongLanCell>> cells;
    std::vector<int32_t> cellsTypes;
    std::vector<std::vector<ZuDuiZongLanCell*>> cellsGroupList;
    std::vector<plat::Ref<plat::GameObject>> txtAdds;
    // Set by the layout: where the view came to rest and how far it scrolled.
    float focus = 0;

private:
    void RememberRest();
    void StopScroll();
    plat::Vec3 restPos_{};
    bool restKnown_ = false;
    bool created_ = false;
};
