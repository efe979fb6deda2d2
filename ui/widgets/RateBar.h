#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat

// A progress bar: the fill's width shows now/total and the label reads "now/total". A total
// below 2 counts as 1, so the bar never divides by zero.
class RateBar : public plat::Component {
public:
    PLAT_COMPONENT(RateBar)

    static constexpr float kTweenTime = 0.3f;

    void Fields(plat::FieldVisitor& v) override;

    // Moves the fill over 0.3 s; a value of 0 empties it at once.
    void UpdateView(int nowValue, int totalValue);
    void UpdateViewNow(int nowValue, int totalValue);
    void Add(int iValue) { UpdateView(now + iValue, total); }
    void Delete(int iValue) { UpdateView(now - iValue, total); }

    plat::Ref<plat::UISprite> bar;
    plat::Ref<plat::UILabel> txt;
    int width = 720;
    int now = 0;
    int total = 0;

private:
    // Stores the values, shows the label, and gives the fill's target width.
    int Store(int nowValue, int totalValue);
};
