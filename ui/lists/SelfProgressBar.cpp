/*
 * Turns a value and its maximum into a bar width and a label text, and sizes a preview bar against
 * the same maximum. SetPre measures against the maximum stored by the latest SetValue, so SetValue
 * comes first.
 */
#include "ui/lists/SelfProgressBar.h"

#include <algorithm>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"

void SelfProgressBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("maxValue", maxValue);
    v.Field("startSize", startSize);
    v.Field("imgBar", imgBar);
    v.Field("imgDi", imgDi);
    v.Field("txtProgress", txtProgress);
    v.Field("imgPre", imgPre);
}

void SelfProgressBar::Start() {
    if (plat::Widget* pre = imgPre.Get()) pre->gameObject()->SetActive(false);
}

void SelfProgressBar::SetValue(int value, int max, bool percent, int maxWidth) {
    maxValue = max;
    nowValue = std::min(value, max);
    // The start size is added to the scaled width: 50 of 100 at maxWidth 200 with startSize 20
    // gives 120.
    if (plat::Widget* bar = imgBar.Get())
        bar->SetWidth(max == 0 ? 0 : int(double(maxWidth) * double(nowValue) / double(max) + double(startSize)));
    if (plat::UILabel* label = txtProgress.Get()) {
        // An empty maximum reads as nothing done, never a division by zero.
        if (percent) label->SetText(std::to_string(max == 0 ? 0 : nowValue * 100 / max) + "/100");
        else label->SetText(std::to_string(nowValue) + "/" + std::to_string(max));
    }
}

void SelfProgressBar::SetPre(int value) {
    plat::Widget* pre = imgPre.Get();
    if (!pre) return;
    pre->gameObject()->SetActive(true);
    const int di = imgDi ? imgDi->width() : 0;
    // Multiplying before dividing keeps the integer result useful: 30 of 100 on a 200 wide imgDi
    // gives 60.
    const int w = maxValue == 0 ? 0 : di * std::min(value, maxValue) / maxValue;
    pre->SetDimensions(w, imgBar ? imgBar->height() : pre->height());
}
