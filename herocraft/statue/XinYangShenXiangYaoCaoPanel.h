#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class DropItem;
struct StaticXinYangShenXiangVo;

// The herb pick of a statue level-up (1192): five herbs with the needed and held counts.
class XinYangShenXiangYaoCaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(XinYangShenXiangYaoCaoPanel)

    static constexpr int32_t kHerbs[] = {4000001, 4000002, 4000003, 4000004, 4000019};

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticXinYangShenXiangVo* row, std::function<void(int32_t)> callback);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* icon);

    plat::Color colorActive{1, 1, 1, 1}, colorInactive{1, 0, 0, 1};
    std::vector<plat::Ref<DropItem>> drops;
    std::vector<plat::Ref<plat::UILabel>> txtName;
    std::function<void(int32_t)> func;
    int32_t caoyao = 0; // kept by value: the row the panel was opened with

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
