#pragma once
#include <any>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticMusicPool.h"
#include "ui/lists/EndlessScrollerBar.h"

// One play-list track of the music picker: its name, and the mark when it is the one playing.
class MusicSelectBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(MusicSelectBar)

    // What the picker gives each row.
    struct Data {
        StaticMusicVo row;
        CallBackFunctionWithObject cb;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    // The row click, then the callback with the row (a StaticMusicVo).
    void BtnClick(plat::GameObject* obj) override;

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> objSelect;
    CallBackFunctionWithObject cb;
    StaticMusicVo staticMusicVo;
};
