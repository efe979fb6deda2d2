#pragma once
#include <cstdint>
#include <string>

#include "home/model/LogVo.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

// One diary entry: its date and the sentence its kind and data make.
class JiaYuanDialogBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanDialogBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void ShowView();

    // "2024年3月5日 08:07" in UTC+8 of a server time in ms.
    static std::string Date(int64_t timeMs);
    // The sentence of an entry; empty for a kind, outing or item without one.
    static std::string Sentence(const LogVo& log, const std::string& petName);

    plat::Ref<plat::UILabel> txtTime, txtDesc;
    LogVo logVo;
};
