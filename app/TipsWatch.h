#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "ui/panels/TipBand.h"

// For drive files: "call tipswatch" has every frame after it checked for floating tips over a
// text or control in view that stands still (TipBand), and logs each tip and what it covers
// once, as "tips: \"TEXT\" covers PATH", so that a road test can fail a run on any such line.
// The panel manager takes a tip back the frame after something comes to stand under it, so an
// overlap counts from its kFrames-th frame in a row.
class TipsWatch : public plat::FrameHook {
public:
    static constexpr const char* kLogPrefix = "tips: ";
    static constexpr int kFrames = 3;
    void OnRender(plat::Runtime& rt) override;

private:
    std::vector<TipBand::Kept> before_;
    std::map<std::string, int> running_; // overlap -> frames in a row
    std::set<std::string> logged_;
};
