#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanReplayBar.h"

// One sentence of the battle log with its replay button right behind the sentence's end.
class ZhenYingZhanHuiZhanLogBar : public ZhenYingZhanHuiZhanReplayBar {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanLogBar)
    static constexpr const char* kPath = "UI/ZhenYingZhanPanel/ZhenYingZhanHuiZhanPanel/ZhenYingZhanHuiZhanLogBar";

    // The coloured sentence of one fight; `myName` is the player's own role name.
    static std::string LogText(const ZhenYingLogVo& vo, const std::string& myName);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const EventParam& obj) override;

    plat::Ref<plat::UILabel> txtLog;
};
