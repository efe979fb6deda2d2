#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticJiaYuanZhuangBanVo;

// What every list cell of a decoration shows the same way: the list picture, the name and the
// footprint as "WxH" in a label and as the sprite of that name.
void ShowZhuangBanLook(const StaticJiaYuanZhuangBanVo& row, plat::UITexture* picture, const plat::Ref<plat::UILabel>& name,
                       const plat::Ref<plat::UILabel>& block, plat::UISprite* blockSprite);
