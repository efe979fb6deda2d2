/*
 * Fills the music picker from the static play list and places it by the opener's button. Create
 * stores the callback before ShowView runs, because each row gets its own copy of it.
 */
#include "hub/settings/MusicSelectPanel.h"

#include "hub/settings/MusicSelectBar.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticMusicPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
constexpr float kBelowButton = 18;
}

void MusicSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsContainer", tsContainer);
    v.Field("scrollView", scrollView);
}

void MusicSelectPanel::Create(CallBackFunctionWithObject callback, plat::Vec3 position) {
    cb = std::move(callback);
    // Only y follows the button: a y of 100 puts the container at 118, with x kept and z set to 0.
    if (plat::GameObject* c = tsContainer.Get()) c->SetLocalPosition({c->localPosition().x, position.y + kBelowButton, 0});
    ShowView();
}

void MusicSelectPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        EndlessScrollView* list = scrollView.Get();
        if (!list) return;
        // Old rows go first, so a second call does not list the tracks twice; Init follows once
        // the rows are added.
        list->Remove();
        const StaticDataPool* tables = StaticDataPool::instance;
        if (const StaticMusicPool* music = tables ? tables->staticMusicPool.get() : nullptr)
            for (const StaticMusicVo* row : music->GetPlayList())
                list->AddChild(kBarPath, std::any(MusicSelectBar::Data{*row, cb}));
        list->Init();
    });
}
