#include "boot/loading/LoadingPanel.h"

#include <string_view>
#include <unordered_set>

#include "core/AudioManager.h"
#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "startup/ActivePool.h"
#include "startup/ResourceManager.h"
#include "startup/UrlTool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/RateBar.h"

namespace {
constexpr std::string_view kWordSeparator = "\xE3\x80\x81"; // the ideographic comma

CallBackFunctionWithObject StartPacketEndListener(LoadingPanel* panel) {
    return CallBackFunctionWithObject(panel, &LoadingPanel::OnStartPacketEnd);
}
} // namespace

std::function<void(std::vector<std::string>&, std::vector<void*>&)> LoadingPanel::createData;
std::vector<std::string> LoadingPanel::pendingUrl_;
std::vector<void*> LoadingPanel::pendingPool_;
size_t LoadingPanel::pendingNext_ = 0;
const void* LoadingPanel::pendingOwner_ = nullptr;

void LoadingPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("rateBar", rateBar);
    v.Field("txtTip", txtTip);
    v.Field("btnRetry", btnRetry);
}

void LoadingPanel::Start() {
    if (RateBar* bar = rateBar.Get()) bar->UpdateViewNow(0, kTotal);
    if (plat::GameObject* btn = btnRetry.Get()) {
        BindTap(this, btn, "BtnClick", &LoadingPanel::BtnClick);
        btn->SetActive(false);
    }
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_STARTPACKET_END, StartPacketEndListener(this));
        listening_ = true;
    }
    if (AudioManager* audio = AudioManager::instance) audio->StopAllYinXiao();
    StartTask(StartLoad());
}

void LoadingPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_STARTPACKET_END, StartPacketEndListener(this));
    listening_ = false;
}

void LoadingPanel::OnStartPacketEnd(const EventParam&) { blStartPacketEnd = true; }

void LoadingPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnRetry.Get()) return;
    if (GameMain::instance) GameMain::instance->Quit();
}

void LoadingPanel::ShowProgress() {
    if (RateBar* bar = rateBar.Get()) bar->UpdateView(displayProgress, kTotal);
}

void LoadingPanel::BarStep() {
    loadIndex += 1;
    indexLoad += 1;
    if (indexLoad >= num) {
        indexLoad -= num;
        displayProgress += 1;
        ShowProgress();
    }
}

void LoadingPanel::AddBannedWords(const std::string& text) {
    StaticDataPool* tables = StaticDataPool::instance;
    if (!tables) return;
    // A later login of the process downloads the same list again: each word is kept once,
    // in the order it first came.
    std::unordered_set<std::string> known(tables->pbzList.begin(), tables->pbzList.end());
    size_t from = 0;
    while (from <= text.size()) {
        size_t end = text.find(kWordSeparator, from);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(from, end - from);
        if (!word.empty() && known.insert(word).second) tables->AddPbz(std::move(word));
        from = end + kWordSeparator.size();
    }
}

plat::Task LoadingPanel::StartLoad() {
    plat::Runtime* rt = gameObject()->runtime();
    displayProgress = 0;
    toProgress = 10;
    passStart_ = GameTimeNow();
    plat::Log::Info("time:" + std::to_string(GameTimeNow()));
    if (GameMain::CurLoadLevelName.empty()) plat::Log::Error("Loading: no scene to load");
    else op = rt->LoadSceneAsync(GameMain::CurLoadLevelName); // a missing scene is logged there
    if (op) op->allowSceneActivation = false;

    // The bar climbs to 10 on its own and waits there until the scene is half loaded.
    for (;;) {
        if (displayProgress < toProgress) {
            displayProgress += 1;
            ShowProgress();
            co_await plat::NextFrame{};
        } else if (op && op->progress < 0.5f) {
            co_await plat::NextFrame{};
        } else {
            break;
        }
    }

    StaticDataPool* tables = StaticDataPool::instance;
    // The table root hands out its list once per process; what an earlier pass left of it is
    // loaded now. A root that has not handed it out yet gives the whole list.
    if (createData || !tables || pendingOwner_ != tables || !tables->hadLoad) {
        pendingUrl_.clear();
        pendingPool_.clear();
        pendingNext_ = 0;
    }
    pendingOwner_ = tables;
    if (createData) createData(pendingUrl_, pendingPool_);
    else if (tables) tables->CreateData(pendingUrl_, pendingPool_);
    dataUrl.assign(pendingUrl_.begin() + long(pendingNext_), pendingUrl_.end());
    dataPool.assign(pendingPool_.begin() + long(pendingNext_), pendingPool_.end());
    indexLoad = 0;
    num = float(dataUrl.size()) / 40.0f;
    while (loadIndex < dataUrl.size() && pendingNext_ < pendingUrl_.size()) {
        const size_t next = pendingNext_++;
        // A missing table is logged with its path by the table loader; its pool stays empty.
        if (tables) tables->LoadTable(pendingUrl_[next], pendingPool_[next]);
        BarStep();
        co_await plat::NextFrame{};
    }

    auto words = plat::HttpClient::Instance().Get(UrlTool::GetPackageUrl() + "pbz.abc");
    co_await plat::WaitFor(words);
    // Without the list this pass goes on with no banned words; a refusal page is no list either.
    if (words->Error().empty() && (words->Status() == 0 || (words->Status() >= 200 && words->Status() < 300)))
        AddBannedWords(words->Body());

    if (AudioManager* audio = AudioManager::instance) audio->InitYinXiao("music/ConfigMainScene");

    perLoadPb = {"UI/BuZhenPanel/BuZhenPanel", "UI/BuZhenPanel/BuZhenPanel2", "UI/BuZhenPanel/HeroPanel",
                 "UI/ZuDuiZhanPanel/ZuDuiZhanPanel", "UI/MainPanel/MainPanel"};
    num = float(perLoadPb.size()) / 5.0f;
    loadIndex = 0;
    indexLoad = 0;
    plat::Log::Info("perLoadPb0:" + std::to_string(GameTimeNow()));
    while (loadIndex < perLoadPb.size()) {
        // Loaded for the loader's caches only.
        if (!ResourceManager::StartLoadResource(perLoadPb[loadIndex]))
            plat::Log::Error("Loading: template " + perLoadPb[loadIndex] + " not found");
        BarStep();
        co_await plat::NextFrame{};
    }

    startPktTime = 0;
    toProgress = kTotal;
    DataPool* pool = DataPool::instance;
    if (pool && pool->callLogin && GameMain::instance) {
        startPktTime = GameTimeNow();
        LoginWorldPacket login;
        GameMain::instance->Send(login);
        pool->callLogin = false;
    }
    // Without a request of its own this pass still waits for the end of the start-up data; the
    // retry then counts from the start of the pass, not from the start of the application.
    const float retryFrom = startPktTime != 0 ? startPktTime : passStart_;

    while (displayProgress < kTotal) {
        displayProgress += 1;
        ShowProgress();
        co_await plat::NextFrame{};
    }

    for (;;) {
        if (blStartPacketEnd) {
            if (op) op->allowSceneActivation = true;
            else plat::Log::Error("Loading: scene " + GameMain::CurLoadLevelName + " cannot be shown");
            if (ActivePool::instance) ActivePool::instance->ClearRes();
            if (GameMain::instance) GameMain::instance->forceOut = false;
            // Assets are shared handles: whatever nothing holds any more is already freed.
            co_return;
        }
        if (GameTimeNow() - retryFrom > kRetryAfter)
            if (plat::GameObject* btn = btnRetry.Get()) btn->SetActive(true);
        co_await plat::NextFrame{};
    }
}
