/*
 * Fills one reusable row of the music list and passes its track on when tapped. Create takes the
 * row and callback out of the list's data; BtnClick hands that stored row back.
 */
#include "hub/settings/MusicSelectBar.h"

#include "core/AudioManager.h"

void MusicSelectBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("objSelect", objSelect);
}

void MusicSelectBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Data of another type leaves an empty row and an empty callback, which BtnClick tests for.
    const auto* d = std::any_cast<Data>(&data);
    staticMusicVo = d ? d->row : StaticMusicVo();
    cb = d ? d->cb : CallBackFunctionWithObject();
    if (plat::UILabel* l = txtName.Get()) l->SetText(staticMusicVo.name);
    // Rows are reused for other tracks, so the mark is set both ways every time.
    const AudioManager* audio = AudioManager::instance;
    const bool playing = d && audio && audio->nowPlay && audio->nowPlay->id == staticMusicVo.id;
    if (plat::GameObject* mark = objSelect.Get()) mark->SetActive(playing);
}

void MusicSelectBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (cb) cb(EventParam(staticMusicVo));
}
