/*
 * Declares the list row for an entry's three teams; its Create takes the shared entry itself, not
 * an Args struct.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroIcon;
class WeiMianZhanMingRenTangListVo;

// The three teams of an expanded hall-of-fame entry's player.
class WeiMianZhanMingRenTangHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanMingRenTangHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    // Shared with the entry's own row above; null when Create was given another type.
    std::shared_ptr<const WeiMianZhanMingRenTangListVo> info;
    std::vector<plat::Ref<HeroIcon>> duiwu1, duiwu2, duiwu3;

protected:
    void Start() override;
};
