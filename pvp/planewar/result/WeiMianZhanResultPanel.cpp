/*
 * Shows a finished challenge's points and compares the best score from before it with the one now
 * in the model. Create stores the earlier best and the opponent's index and draws once; each
 * kPdData event draws again from those stored values and the current model.
 */
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"

void WeiMianZhanResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiFenNowTime", txtJiFenNowTime);
    v.Field("txtJiFenTop", txtJiFenTop);
    v.Field("Image", Image);
}

void WeiMianZhanResultPanel::Start() {
    BasePanel::Start();
    // the post-challenge state can arrive after the result opened: draw again with it
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanResultPanel::Show1));
}

void WeiMianZhanResultPanel::OnDestroyed() {
    listeners_.RemoveAll();
    ScreenKit::Close(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    BasePanel::OnDestroyed();
}

void WeiMianZhanResultPanel::Create(int score, int i) {
    scoreHighestToday = score;
    index = i;
    created_ = true;
    ScreenKit::Sound(kVictory);
    Show1();
}

void WeiMianZhanResultPanel::Show1(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // An event can arrive before Create has supplied the score and index, so nothing is drawn
    // until then.
    if (!created_ || !m) return;
    ScreenKit::Show(Image, false);
    ScreenKit::Text(txtJiFenNowTime, std::to_string(m->weiMianBattle ? m->weiMianBattle->jifen : 0));
    const int old = scoreHighestToday;
    // An index outside the list, including the initial -1, falls back to the old best, which then
    // shows without the mark.
    const bool known = index >= 0 && size_t(index) < m->data.jifens.size();
    const int now = known ? m->data.jifens[size_t(index)] : old;
    // With an old best of 120 and a stored 150, the label reads "120=>150" and the mark appears.
    if (now > old) {
        ScreenKit::Show(Image, true);
        ScreenKit::Text(txtJiFenTop, std::to_string(old) + "=>" + std::to_string(now));
        plat::UILabel* label = txtJiFenTop.Get();
        plat::GameObject* mark = Image.Get();
        if (label && mark) {
            const plat::Vec3 at = label->gameObject()->localPosition();
            const plat::Vec3 was = mark->localPosition();
            // Moves the mark right by half the label's width: a label at x 40 and 100 wide puts it
            // at x 90. Its own y and z stay, and both positions must share one parent space.
            mark->SetLocalPosition({at.x + float(label->width()) / 2, was.y, was.z});
        }
    } else if (now == old) {
        ScreenKit::Text(txtJiFenTop, std::to_string(old));
    }
}
