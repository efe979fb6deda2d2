/*
 * Draws one field of a street home. Create keeps its own copy of the home and the field's index;
 * ShowView turns them into a plot and sets the soil and crop pictures from it.
 */
#include "home/farm/JiaYuanNongTianSmallCell.h"

#include "home/farm/FarmField.h"
#include "home/farm/JiaYuanNongTianCell.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {
const std::string kPics = "PicRes/JiaYuan/";
const std::string kSmall = "-0"; // the street's small picture set
} // namespace

void JiaYuanNongTianSmallCell::Fields(plat::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("imgTuDi", imgTuDi);
    v.Field("imgZuoWu", imgZuoWu);
}

void JiaYuanNongTianSmallCell::Create(int32_t index_, const JieQuRoleVo& home) {
    index = index_;
    jieQuRoleVo = home;
    ShowView();
}

void JiaYuanNongTianSmallCell::ShowView() {
    FarmField::Plot plot;
    // Until Create has stored a home, the plot keeps its default values.
    if (jieQuRoleVo) plot = FarmField::PlotOf(jieQuRoleVo->nongtianLevels, jieQuRoleVo->ntRewards, jieQuRoleVo->ntEndTimes, index);
    staticNongTianVo = plot.row;
    reward = plot.reward;
    endtime = plot.endtime;
    const plat::Ref<plat::GameObject> crop(imgZuoWu.Get() ? imgZuoWu.Get()->gameObject() : nullptr);
    // Without a table row the name stays empty, and the crop object is hidden instead of being
    // given a picture.
    const std::string pic = staticNongTianVo ? FarmField::StandingPicture(FarmField::KindOf(reward), endtime, DataPool::ServerNow()) : "";
    ScreenKit::Show(crop, !pic.empty());
    if (!pic.empty()) HomeUi::SetPicture(imgZuoWu.Get(), kPics + pic + kSmall);
    // A plot without a row shows bare soil: "PicRes/JiaYuan/" + "_0076_nongtian0" + "-0".
    HomeUi::SetPicture(imgTuDi.Get(), kPics + (staticNongTianVo ? staticNongTianVo->icon : JiaYuanNongTianCell::kNoSoil) + kSmall);
}
