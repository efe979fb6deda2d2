/*
 * Each frame, gathers the tips on show, keeps the objects that TipBand finds unmoved since the
 * frame before, and counts how long each tip's background overlaps each of them. The counts carry
 * over from frame to frame by log line.
 */
#include "app/TipsWatch.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/TipsPanel.h"
#include "ui/panels/UIManager.h"

void TipsWatch::OnRender(plat::Runtime& rt) {
    UIManager* ui = UIManager::instance;
    plat::GameObject* parent = ui ? (ui->center ? ui->center.Get() : ui->gameObject()) : nullptr;
    std::vector<TipsPanel*> shown;
    if (parent)
        for (const auto& child : parent->children())
            if (TipsPanel* tip = child->GetComponent<TipsPanel>(); tip && child->activeInHierarchy() && !child->IsDestroying())
                if (tip->spBg && tip->txtDesc && !tip->waitedOut) shown.push_back(tip);
    std::vector<TipBand::Kept> now = TipBand::InView(rt, &UIManager::TipPassesOver);
    const std::vector<TipBand::Kept> still = TipBand::Still(now, before_);
    before_ = std::move(now);
    std::map<std::string, int> running;
    for (TipsPanel* tip : shown) {
        const plat::Rect bg = tip->spBg->WorldRect();
        for (const TipBand::Kept& k : still) {
            if (!bg.Overlaps(k.rect)) continue;
            const std::string line = std::string(kLogPrefix) + "\"" + tip->txtDesc->text() + "\" covers " + k.object->Path();
            // The new map holds just this frame's overlaps, so a gap restarts the count: two
            // frames over, one clear, then one over gives 1, not 3. Two tips with the same text
            // over one object share a line and still count once a frame.
            const int frames = running[line] = running_[line] + 1;
            if (frames >= kFrames && logged_.insert(line).second) plat::Log::Info(line);
        }
    }
    running_ = std::move(running);
}
