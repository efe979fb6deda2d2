/*
 * Fills the parts that decoration cells share from one table row. A footprint 2 wide and 3 high
 * gives "2X3", used both as label text and as sprite name, so the atlas names must keep this form
 * with a capital X.
 */
#include "home/panels/ZhuangBanUi.h"

#include "home/panels/HomeUi.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/ScreenKit.h"

void ShowZhuangBanLook(const StaticJiaYuanZhuangBanVo& row, plat::UITexture* picture, const plat::Ref<plat::UILabel>& name,
                       const plat::Ref<plat::UILabel>& block, plat::UISprite* blockSprite) {
    HomeUi::SetPicture(picture, "PicRes/JiaYuan/ZhuangBan/" + row.icon + "-1");
    ScreenKit::Text(name, row.desc);
    const std::string size = std::to_string(row.width) + "X" + std::to_string(row.height);
    ScreenKit::Text(block, size);
    if (blockSprite) blockSprite->SetSpriteName(size);
}
