/*
 * Plays a hero's animations by showing one sprite sequence at a time. Create loads the template,
 * gives each sequence its frames while hidden and starts "Idle"; ChangeAnimate then hides the
 * current sequence and shows the one Pick returns. The shown sequence is kept in nowAnimation, on
 * which depth, mirroring, Stop and Resume act. Without a loaded template it stays null, and those
 * calls change nothing on screen.
 */
#include "hero/view/McActiveView.h"

#include "core/Tools.h"
#include "hero/view/HeroViewRes.h"
#include "hero/view/McAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"

namespace {
// The prefix is set before the list is rebuilt, because the rebuild selects sprites by it. The
// sequence stays hidden until ChangeAnimate shows it.
void Prepare(plat::UISpriteAnimation* seq, const std::string& prefix) {
    if (!seq) return;
    seq->gameObject()->SetActive(false);
    seq->namePrefix = prefix;
    seq->RebuildSpriteList();
}
} // namespace

void McActiveView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nowState", nowState);
    v.Field("nowPlayTimes", nowPlayTimes);
    v.Field("resName", resName);
    v.Field("heroId", heroId);
    v.Field("pifuId", pifuId);
    v.Field("nowAnimation", nowAnimation);
    v.Field("mcAnimation", mcAnimation);
    v.Field("renderQ", renderQ);
}

void McActiveView::Create(int hero, int /*gindex*/, int pifu) {
    heroId = hero;
    pifuId = pifu;
    resName = HeroViewRes::ResName(heroId, pifuId);
    if (resName.empty()) return;
    plat::GameObject* figure = Tools::CreateSceneObject("Heros/" + resName, gameObject(), {0, 0, 0}, {1, 1, 1});
    if (!figure) return;
    McAnimation* mc = figure->GetComponent<McAnimation>();
    if (!mc) {
        plat::Log::Error("McActiveView: template Heros/" + resName + " has no McAnimation");
        return;
    }
    mcAnimation = mc;
    nowAnimation = nullptr;
    Prepare(mc->Attack01.Get(), resName + "_Attack01_");
    Prepare(mc->Attack02.Get(), resName + "_Attack02_");
    Prepare(mc->BeAttack.Get(), resName + "_BeAttack_");
    // Dead heroes show the idle frames.
    Prepare(mc->Dead.Get(), resName + "_Idle_");
    Prepare(mc->Idle.Get(), resName + "_Idle_");
    Prepare(mc->Run.Get(), resName + "_Run_");
    // Walk is optional in a template, and its frame rate is set here before any reference to it is
    // used.
    if (mc->Walk) {
        mc->Walk->framesPerSecond = kWalkFps;
        Prepare(mc->Walk.Get(), resName + "_Walk_");
    }
    ChangeAnimate("Idle", 0);
}

plat::UISpriteAnimation* McActiveView::Pick(const std::string& anima) const {
    McAnimation* mc = mcAnimation.Get();
    if (!mc) return nullptr;
    if (anima == "Attack01") return mc->Attack01.Get();
    if (anima == "Attack02") return mc->Attack02.Get();
    if (anima == "BeAttack") return mc->BeAttack.Get();
    if (anima == "Dead") return mc->Dead.Get();
    if (anima == "Run") return mc->Run.Get();
    // A template without Walk uses its running frames instead.
    if (anima == "Walk") return mc->Walk ? mc->Walk.Get() : mc->Run.Get();
    if (anima == "Idle") {
        if (mc->Idle) mc->Idle->framesPerSecond = kIdleFps;
        return mc->Idle.Get();
    }
    // An unknown name keeps the current sequence, which ChangeAnimate then restarts from its first
    // frame.
    return nowAnimation.Get();
}

void McActiveView::ChangeAnimate(const std::string& anima, int playTimes) {
    nowState = anima;
    nowPlayTimes = playTimes;
    // The old sequence is hidden before the new one is shown. When both are the same object it is
    // switched back on below, so asking for the running animation restarts it.
    if (plat::UISpriteAnimation* shown = nowAnimation.Get()) {
        shown->Pause();
        shown->gameObject()->SetActive(false);
    }
    plat::UISpriteAnimation* seq = Pick(anima);
    nowAnimation = seq;
    if (!seq) return;
    seq->gameObject()->SetActive(true);
    seq->SetEnabled(true);
    seq->loop = true;
    seq->ResetToBeginning();
    seq->Play();
    // ChangeRanderQ touches only the sequence on show, so a new one takes over the stored depth
    // here.
    SetDepth(seq);
}

void McActiveView::SetDepth(plat::UISpriteAnimation* seq) const {
    if (auto* sprite = seq->gameObject()->GetComponent<plat::UISprite>()) sprite->SetDepth(renderQ);
}

void McActiveView::ChangeRanderQ(int rq) {
    renderQ = rq;
    if (nowAnimation) SetDepth(nowAnimation.Get());
}

void McActiveView::ChangePos(plat::Vec3 position) { gameObject()->SetLocalPosition(position); }

void McActiveView::ChangeScale() {
    // Set on the template's root, so sequences shown later are mirrored too. The scale is
    // assigned, not multiplied: a second call leaves the figure mirrored.
    if (nowAnimation && mcAnimation) mcAnimation->gameObject()->SetLocalScale({-1, 1, 1});
}

void McActiveView::Stop() {
    if (nowAnimation) nowAnimation->Pause();
}

void McActiveView::Resume() {
    if (!nowAnimation) return;
    // Playback begins again at the first frame, not at the one where Stop paused.
    nowAnimation->ResetToBeginning();
    nowAnimation->Play();
}

void McActiveView::Destroy() {
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}
