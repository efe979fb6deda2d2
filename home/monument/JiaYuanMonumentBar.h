/*
 * Declares the list row that the monument panel creates by template path, handing each row one
 * player record.
 */
#pragma once
#include "home/model/FeiQiuVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroStarComponent;

// One player of the monument's list.
class JiaYuanMonumentBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanMonumentBar)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanMonumentPanel/JiaYuanMonumentBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override; // a FeiQiuVo
    void Show();

    // A copy of the record passed to Create, so Show can redraw even after the list's source data
    // has been replaced.
    FeiQiuVo feiQiuVo;
    plat::Ref<plat::UITexture> imgHead;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    plat::Ref<HeroStarComponent> starComponent;
};
