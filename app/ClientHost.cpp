#include "app/ClientHost.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "app/ClientFeatures.h"
#include "app/DemoConfirmPanel.h"
#include "app/DriveScript.h"
#include "app/FramePace.h"
#include "app/PreviewScene.h"
#include "app/RankTopShowcase.h"
#include "app/TipsWatch.h"
#include "campaign/guide/OpenLevelStories.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/taozhuang/TaoZhuangTipPanel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "minigame/FeiJiEntry.h"
#include "platform/text/ParseWhole.h"
#include "ui/panels/UIManager.h"
#include "hero/skill/HeroSkillPreview.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "core/CoreComponents.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "startup/StartupServices.h"
#include "platform/anim/SkeletonData.h"
#include "platform/device/DesktopNativeHost.h"
#include "platform/device/Folders.h"
#include "platform/device/SecretServiceKeyring.h"
#include "platform/device/UrlOpener.h"
#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "ui/panels/PanelLoader.h"
#if CLIENT_HAVE_SDL
#include "platform/audio/AudioBackend.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/device/sdl/SdlClipboard.h"
#include "platform/render/sdl/SdlWindow.h"
#endif
#include "ui/SceneFile.h"

namespace {
volatile std::sig_atomic_t gInterrupted = 0;
void OnSignal(int) { gInterrupted = 1; }
} // namespace

struct ClientHost::Impl {
    ClientOptions o;
    std::ofstream logFile;
    std::mutex logMutex;
    bool sinkInstalled = false;
    std::unique_ptr<plat::Folders> folders;
    std::unique_ptr<plat::SecretServiceKeyring> keyring; // none: saved passwords stay in the data folder
    std::unique_ptr<plat::TemplateCache> panelTemplates; // the UI's templates, from the shipped folder
    std::unique_ptr<TipsWatch> tipsWatch; // before the world, which holds it as a hook to its end
    plat::Runtime rt;
    plat::UrlOpener urls;
    plat::DesktopNativeHost native{urls};
    std::unique_ptr<plat::HeadlessRenderer> headless;
#if CLIENT_HAVE_SDL
    std::unique_ptr<plat::SdlWindow> window;
    std::unique_ptr<plat::SdlAudioBackend> audio;
    std::unique_ptr<plat::SdlClipboard> clipboard;
#endif
    bool stop = false;
    FramePace pace;

    explicit Impl(ClientOptions opts) : o(std::move(opts)), pace(o.fast) {}

    ~Impl() {
        // The world goes before the services installed for it: the destroy steps that save (the
        // home's read list, the chat's private messages) still find the preference store, the
        // native bridge, the devices and the log file.
        rt.DestroyAll();
        MobileMessageTool::SetBridge(nullptr);
        localStorage::Install(nullptr);
        plat::SecretKeyring::Install(nullptr);
        if (panelTemplates) PanelLoader::SetCache(nullptr);
#if CLIENT_HAVE_SDL
        if (audio) plat::AudioBackend::Install(nullptr);
        if (clipboard) plat::Clipboard::Install(nullptr);
#endif
        if (sinkInstalled) plat::Log::SetSink(nullptr);
    }

    bool HasWindow() const {
#if CLIENT_HAVE_SDL
        return window != nullptr;
#else
        return false;
#endif
    }

    // Every line goes to the console as before and, with --log, to the file too.
    bool OpenLog() {
        if (o.logFile.empty()) return true;
        logFile.open(o.logFile, std::ios::out | std::ios::trunc);
        if (!logFile) {
            std::cerr << "client: cannot write the log file " << o.logFile << "\n";
            return false;
        }
        plat::Log::SetSink([this](bool isError, std::string_view line) {
            std::lock_guard<std::mutex> lock(logMutex);
            (isError ? std::cerr : std::cout) << line << std::endl;
            logFile << line << std::endl;
        });
        sinkInstalled = true;
        return true;
    }

    // The build's settings, when the file is there; a file named on the command line must be
    // there and readable.
    bool ReadSettings() {
        std::error_code ec;
        if (!o.settingsGiven && !std::filesystem::is_regular_file(o.settingsFile, ec)) {
            plat::Log::Info("client: no settings file at " + o.settingsFile + ", using defaults");
            return true;
        }
        const bool read = GameSettings::Instance().Load(o.settingsFile);
        if (read) plat::Log::Info("client: settings from " + o.settingsFile);
        return read || !o.settingsGiven;
    }

    void InstallAssetLoaders() {
        plat::Folders* f = folders.get();
        plat::NamedAssets<plat::SkeletonData>::SetLoader([f](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
            auto text = f->ReadFile(path, plat::Folders::Root::Shipped);
            if (!text) return nullptr;
            return plat::SkeletonData::Parse(*text, 1, path);
        });
        panelTemplates = std::make_unique<plat::TemplateCache>(plat::FolderTemplateSource(o.shippedFolder));
        PanelLoader::SetCache(panelTemplates.get());
    }

    void OpenDisplay() {
        rt.input().SetScreenSize(720, 1280);
#if CLIENT_HAVE_SDL
        const char* x = std::getenv("DISPLAY");
        const char* wl = std::getenv("WAYLAND_DISPLAY");
        if (!o.headless && ((x && *x) || (wl && *wl))) {
            window = std::make_unique<plat::SdlWindow>(rt);
            plat::SdlWindowOptions wo;
            wo.imageFolder = o.shippedFolder;
            if (!window->Open(wo)) {
                window.reset();
                plat::Log::Info("client: no window, running headless");
            } else {
                clipboard = std::make_unique<plat::SdlClipboard>();
                plat::Clipboard::Install(clipboard.get());
                audio = std::make_unique<plat::SdlAudioBackend>();
                if (audio->Open()) plat::AudioBackend::Install(audio.get());
                else audio.reset();
            }
        }
#endif
        if (!HasWindow()) headless = std::make_unique<plat::HeadlessRenderer>(rt);
    }

    // One frame of the host: window events, the runtime's frame, then the pace.
    void Step() {
#if CLIENT_HAVE_SDL
        if (window && !window->PumpEvents()) stop = true;
#endif
        if (gInterrupted) stop = true;
        // Game time takes at most a capped share of a slow frame, on the fast clock a fixed one;
        // real time always takes the wall time, since network time-outs and the server clock
        // measure the wall clock, and a reply takes as long as it takes.
        const FramePace::Delta d = pace.Next();
        rt.Frame(d.game, d.wall);
        if (rt.quitRequested()) stop = true;
        if (o.quitAfter >= 0 && rt.clock().unscaledTime >= o.quitAfter) stop = true;
    }

    // The developer link: straight to a game server, without the sign-in screens.
    void LinkAtStart() {
        if (!GameMain::instance) {
            plat::Log::Error("client: --link needs a scene with the root object");
            return;
        }
        GameMain::instance->dataPool->logicIp = o.linkHost;
        GameMain::instance->dataPool->logicPort = o.linkPort;
        GameMain::instance->LinkServer();
        plat::Log::Info("client: linking to the game server at " + o.linkHost + ":" + std::to_string(o.linkPort));
    }

    int Run() {
        if (!OpenLog()) return 2;
        std::optional<DriveScript> script;
        if (!o.driveFile.empty()) {
            std::string error;
            script = DriveScript::Load(o.driveFile, error);
            if (!script) {
                plat::Log::Error("client: " + error);
                return 2;
            }
        }
        folders = std::make_unique<plat::Folders>(o.shippedFolder, o.dataFolder);
        folders->SetDesktopFolder(plat::Folders::UserDesktop());
        localStorage::Install(folders.get());
        keyring = plat::SecretServiceKeyring::Open();
        plat::SecretKeyring::Install(keyring.get());
        native.RecordPaymentsTo((folders->DataFolder() / "pay-requests.txt").string());
        if (!ReadSettings()) return 2;
        plat::Log::Info("client: shipped folder " + o.shippedFolder + ", data folder " + o.dataFolder);

        RegisterClientFeatures();
        // "call taozhuang SET LAST NOW": the set pop-up for a set of the tables.
        DriveScript::Calls()["taozhuang"] = [](const std::string& args) {
            std::istringstream in(args);
            int set = 0, last = 0, now = 0;
            return bool(in >> set >> last >> now) && TaoZhuangTipPanel::OpenForSet(set, last, now);
        };
        // "call equipinfo INDEX" / "call equipxilian INDEX": the detail or refining panel of a bag piece.
        DriveScript::Calls()["equipinfo"] = [](const std::string& args) {
            int32_t index = 0;
            return plat::ParseWhole(args, index) && EquipInfoOnePanel::OpenForBagPiece(index);
        };
        DriveScript::Calls()["equipxilian"] = [](const std::string& args) {
            int32_t index = 0;
            return plat::ParseWhole(args, index) && EquipXiLianPanel::OpenForBagPiece(index);
        };
        // "call panel ID": a panel by id through the scene's panel manager, for screens that the
        // main screen cannot open yet (the forge page is -98).
        DriveScript::Calls()["panel"] = [](const std::string& args) {
            std::istringstream in(args);
            int id = 0;
            return bool(in >> id) && UIManager::instance && UIManager::instance->Create(static_cast<PANEL_ID>(id)) != nullptr;
        };
        // "call juqing LEVEL": the pass text and story of a passed level, as a won level boss opens them.
        DriveScript::Calls()["juqing"] = [](const std::string& args) {
            int32_t level = 0;
            return plat::ParseWhole(args, level) && OpenLevelStories(level);
        };
        // "call heroskills 153|345|17|343|equip|352|303": the skill and equipment screens on a sample hero.
        // "call heroinfo": the template info panel of the hero the hero screen shows, as a hero
        // icon opens it (the hero screen itself shows no icon to click).
        DriveScript::Calls()["heroinfo"] = [](const std::string&) {
            UIManager* ui = UIManager::instance;
            plat::GameObject* screen = ui ? ui->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
            HeroPanel* heroes = screen ? screen->GetComponent<HeroPanel>() : nullptr;
            const StaticDataPool* t = StaticDataPool::instance;
            const StaticHeroVo* row = heroes && heroes->nowHero && t && t->staticHeroPool
                                          ? t->staticHeroPool->GetStaticDataVo(heroes->nowHero->templateId)
                                          : nullptr;
            plat::GameObject* panel = row ? ui->Create(PANEL_ID::HeroInfoPanel) : nullptr;
            HeroInfoPanel* info = panel ? panel->GetComponent<HeroInfoPanel>() : nullptr;
            if (info) info->Create(row);
            return info != nullptr;
        };
        DriveScript::Calls()["heroskills"] = [](const std::string& args) { return HeroSkillPreview::Show(args); };
        // "call wardrobe": the wardrobe list for the own character.
        DriveScript::Calls()["wardrobe"] = [](const std::string&) { return EquipConfigPanel::OpenForMainRole(); };
        // "call feiji": the aeroplane mini-game, as the activity hub's button opens it.
        DriveScript::Calls()["feiji"] = [](const std::string&) { return FeiJiEntry::Open(); };
        // "call ranktop" / "call ranktop off": the open ranking board's leader in a top cell, which
        // no screen places yet, in place of the list / the list back.
        DriveScript::Calls()["ranktop"] = [](const std::string& args) {
            if (args == "off") return RankTopShowcase::Remove();
            return args.empty() && RankTopShowcase::Place();
        };
        // "call tipswatch": from then on, every floating tip over a text or control in view is logged.
        DriveScript::Calls()["tipswatch"] = [this](const std::string&) {
            if (!tipsWatch) {
                tipsWatch = std::make_unique<TipsWatch>();
                rt.AddHook(tipsWatch.get());
            }
            return true;
        };
        DemoConfirmPanel::Register();
        InstallAssetLoaders();
        native.SetCallbackSink([this](const plat::NativeCallback& cb) { rt.SendToRoot(cb.objectName, cb.method, cb.text); });
        MobileMessageTool::SetBridge(&native);
        OpenDisplay();

        const std::string shipped = o.shippedFolder;
        rt.RegisterScene(DemoConfirmPanel::kSceneName, [shipped](plat::Runtime& r) { DemoConfirmPanel::Build(r, shipped); });
        rt.RegisterScene(PreviewScene::kSceneName, PreviewScene::Build);
        SceneFile::RegisterAll(rt, plat::FolderTemplateSource(o.shippedFolder));
        rt.AddSceneLoadedListener([](const std::string& name) { plat::Log::Info("client: scene " + name + " loaded"); });
        if (o.scene == "preview") rt.LoadScene(PreviewScene::kSceneName);
        else if (o.scene == "demo") rt.LoadScene(DemoConfirmPanel::kSceneName);
        else rt.LoadScene(o.scene);
        if (!o.linkHost.empty()) {
            Step(); // the root object's first frame: it listens for the socket's opening from then on
            LinkAtStart();
        }
        plat::Log::Info("client: scene " + rt.activeSceneName() + (HasWindow() ? " in a window" : " headless") +
                        (o.fast ? ", fast clock" : ""));

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        int code = 0;
        bool carryOn = true;
        if (script) {
            DriveScript::Host h;
            h.runtime = &rt;
            h.frame = [this] { Step(); };
            h.stopped = [this] { return stop; };
#if CLIENT_HAVE_SDL
            if (window) h.shot = [this](const std::string& file) { return window->SaveShot(file); };
#endif
            const DriveScript::Result r = script->Run(h);
            code = r.exitCode;
            carryOn = r.finished;
        }
        while (carryOn && !stop) Step();
        rt.Quit();
        plat::Log::Info("client: quit after " + std::to_string(rt.clock().frameCount) + " frames, exit " +
                        std::to_string(code));
        return code;
    }
};

ClientHost::ClientHost(ClientOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ClientHost::~ClientHost() = default;

int ClientHost::Run() { return impl_->Run(); }

void ClientHost::SetClock(FramePace::Now now, FramePace::SleepUntil sleepUntil) {
    impl_->pace = FramePace(impl_->o.fast, std::move(now), std::move(sleepUntil));
}

void ClientHost::Step() { impl_->Step(); }

plat::Runtime& ClientHost::runtime() { return impl_->rt; }

plat::NativeBridge& ClientHost::nativeBridge() { return impl_->native; }
