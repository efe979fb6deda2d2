#pragma once
#include <memory>

#include "herocraft/collection/HeroSkinEntry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/SelectBtn.h"

struct PiFuVo;
struct StaticPiFuVo;

// A selector bar under the skin carousel: the look's name, picture and owned mark.
class HeroSkinBar : public SelectBtn {
public:
    PLAT_COMPONENT(HeroSkinBar)

    void Fields(plat::FieldVisitor& v) override;
    void SetIndex(int id) { index = id; }
    void Create(const HeroSkinEntry& obj);
    void Show();

    int32_t pifuId = 0;
    std::shared_ptr<HeroVo> heroVo;
    const StaticPiFuVo* staticVo = nullptr;
    std::shared_ptr<PiFuVo> pifuVo;

    plat::Ref<plat::UILabel> SkinNameLabel;
    plat::Ref<plat::UITexture> texIcon;
    plat::Ref<plat::GameObject> ObjhadGet;
};
