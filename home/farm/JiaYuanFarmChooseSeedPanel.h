#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

struct PackageVo;
struct StaticJiaYuanNongTianVo;

// Forces a crop kind on one field with a seed item (1119).
class JiaYuanFarmChooseSeedPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanFarmChooseSeedPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int32_t field);
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    // The weight of `kind` among "type|id|count|weight" entries; 0 when it has none.
    static int32_t GetGaiLv(int32_t kind, const std::vector<std::string>& entries);

    int32_t index = 0;
    const StaticJiaYuanNongTianVo* staticNongTianVo = nullptr;
    std::shared_ptr<PackageVo> packageVoZuanShi, packageVoJiBan, packageVoShenQi, packageVoXueJing;
    plat::Ref<plat::UILabel> txtNumZuanShi, txtNumJiBan, txtNumShenQi, txtNumXueJing;
    plat::Ref<plat::GameObject> btnZuanShi, btnJiBan, btnShenQi, btnXueJing;
};
