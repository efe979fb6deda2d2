/*
 * Shows reward pieces one at a time through a single icon. Create either starts a piece or queues
 * it behind the current one; ShowPiece fills the icon and plays the tween, whose end calls Done,
 * which starts the next queued piece or destroys the panel.
 */
#include "ui/rewards/DropItemPanel.h"

#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

void DropItemPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("ta", ta);
    v.Field("dropItem", dropItem);
    v.Field("tsEft", tsEft);
}

void DropItemPanel::Create(const std::string& piece, int pieceType) {
    if (showing_) {
        pending_.emplace_back(piece, pieceType);
        return;
    }
    param = piece;
    type = pieceType;
    ShowPiece();
}

void DropItemPanel::ShowPiece() {
    showing_ = true;
    if (plat::GameObject* holder = tsEft.Get()) PanelLoader::Instantiate("Effects/MeiRiRenWu/MeiRiRenWu", holder);
    if (DropItem* item = dropItem.Get()) {
        item->Create(param, false);
        item->ShowAudio();
    }
    plat::TweenAlpha* tween = ta.Get();
    if (!tween) {
        // Without a tween nothing would ever report the end, so the piece finishes at once.
        Done();
        return;
    }
    tween->ResetToBeginning();
    // The Ref keeps a late tween callback from reaching a panel that is gone.
    plat::Ref<DropItemPanel> self(this);
    tween->SetOnFinished([self] {
        if (DropItemPanel* p = self.Get()) p->Done();
    });
    tween->PlayForward();
}

void DropItemPanel::Done() {
    showing_ = false;
    if (!pending_.empty()) {
        std::tie(param, type) = pending_.front();
        pending_.pop_front();
        ShowPiece();
        return;
    }
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::DropItemPanel);
}
