/*
 * Draws one field as a soil picture with its crop standing on it. Create stores the field number
 * and model, and ShowView takes the field's row, reward and end time from them through FarmField,
 * then sets the pictures.
 */
#include "home/farm/JiaYuanNongTianCell.h"

#include "home/farm/FarmField.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {
const std::string kPics = "PicRes/JiaYuan/";
}

void JiaYuanNongTianCell::Fields(plat::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("imgTuDi", imgTuDi);
    v.Field("group2", group2);
    v.Field("group4", group4);
    v.Field("group6", group6);
    v.Field("group8", group8);
    v.Field("group9", group9);
}

std::string JiaYuanNongTianCell::GetNongTianImageName(int32_t kind) { return FarmField::GetNongTianImageName(kind); }

void JiaYuanNongTianCell::Create(int32_t index_, const JiaYuanModel* model) {
    index = index_;
    // Kept as a plain pointer, so the model must outlive its use in ShowView.
    nowModel = model;
    ShowView();
}

void JiaYuanNongTianCell::ShowView() {
    FarmField::Plot plot;
    if (nowModel) plot = FarmField::PlotOf(nowModel->nongtianLevels, nowModel->ntRewards, nowModel->ntEndTimes, index);
    staticNongTianVo = plot.row;
    reward = plot.reward;
    endtime = plot.endtime;
    plat::Ref<plat::GameObject>* groups[] = {&group2, &group4, &group6, &group8, &group9};
    // Hidden first, so a redraw leaves no group from an earlier state showing.
    for (auto* g : groups) ScreenKit::Show(*g, false);
    if (!staticNongTianVo) {
        HomeUi::SetPicture(imgTuDi.Get(), kPics + kNoSoil);
        // Returning here keeps the code below from reading a null row.
        return;
    }
    const std::string pic = FarmField::StandingPicture(FarmField::KindOf(reward), endtime, DataPool::ServerNow());
    if (!pic.empty()) {
        // The band is used directly as a position in groups, so it must be 0 to 4 and follow that
        // array's order.
        plat::GameObject* band = groups[FarmField::Band(staticNongTianVo->level)]->Get();
        ScreenKit::Show(plat::Ref<plat::GameObject>(band), true);
        if (band)
            for (plat::UITexture* crop : band->GetComponentsInChildren<plat::UITexture>(true)) HomeUi::SetPicture(crop, kPics + pic);
    }
    HomeUi::SetPicture(imgTuDi.Get(), kPics + staticNongTianVo->icon);
}
