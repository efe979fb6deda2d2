#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Task.h"

class RateBar;
namespace plat {
class SceneLoad;
class UILabel;
} // namespace plat

// The loading screen of "PreLoadScene": loads the target scene in the background while it
// loads the tables (one a frame, so the screen keeps drawing), the banned words, the main
// scene's effect list and a few heavy templates, sends the world login, and lets the target
// scene in only once the server has sent the end of its start-up data.
class LoadingPanel : public plat::Component {
public:
    PLAT_COMPONENT(LoadingPanel)

    static constexpr int kTotal = 100;
    static constexpr float kRetryAfter = 20; // game seconds without the end of the start-up data

    // Lists the tables to load with their pools; empty: the table root's own list
    // (StaticDataPool::CreateData). Tests and the benchmark give lists of their own.
    static std::function<void(std::vector<std::string>& dataUrl, std::vector<void*>& dataPool)> createData;

    void Fields(plat::FieldVisitor& v) override;

    void OnStartPacketEnd(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<RateBar> rateBar;
    plat::Ref<plat::UILabel> txtTip;
    plat::Ref<plat::GameObject> btnRetry;
    std::vector<std::string> dataUrl;
    std::vector<void*> dataPool;
    size_t loadIndex = 0;
    std::shared_ptr<plat::SceneLoad> op;
    bool blStartPacketEnd = false;

    // The loading task's state, kept across frames.
    int displayProgress = 0;
    int toProgress = 0;
    float num = 0;
    float indexLoad = 0;
    std::vector<std::string> perLoadPb;
    float startPktTime = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    plat::Task StartLoad();
    void BarStep();
    void ShowProgress();
    void AddBannedWords(const std::string& text);

    // The table list of this process, how far it is loaded, and the table root it belongs to.
    // A pass that ends early (a new login, a logout) leaves the rest to the next pass; the
    // cursor is shared, so a pass in its last frame and its successor never load a table twice.
    static std::vector<std::string> pendingUrl_;
    static std::vector<void*> pendingPool_;
    static size_t pendingNext_;
    static const void* pendingOwner_;

    bool listening_ = false;
    float passStart_ = 0; // game time at which this pass began
};
