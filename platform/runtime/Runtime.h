#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Task.h"

namespace plat {

class GameObject;
class Component;
class BoxCollider;
class SceneLoad;

// Systems that plug into the fixed points of a frame without being scene objects: the UI event
// system reads input first; a renderer draws last.
class FrameHook {
public:
    virtual ~FrameHook() = default;
    virtual void OnInput(Runtime&) {}
    virtual void OnRender(Runtime&) {}
};

// Builds a scene's objects when it loads.
using SceneBuilder = std::function<void(Runtime&)>;

// The scene-object world and its frame loop. Frame order: input, main-thread queue, fixed steps
// (with trigger checks), start + per-frame steps in creation order, task resumptions,
// end-of-frame steps and end-of-frame tasks, deferred destroys, render.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently made (and not yet destroyed).
    static Runtime* Current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }

    // Runs one frame of realDelta seconds.
    // `wallDelta`: see Clock::Advance.
    void Frame(double realDelta, double wallDelta = -1);
    bool InFrame() const { return inFrame_; }

    // Objects.
    GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Makes an inert tree live under parent (nullptr: a root) and runs its creation steps.
    GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
    // Deep copy through the field visitor, made live under parent. References inside the copied
    // tree point into the copy; references outside are kept.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object counts until then.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/child/grandchild" from the roots.
    GameObject* FindByPath(std::string_view path) const;
    void DontDestroyOnLoad(GameObject* root);
    // Every object at once, the last root first, with its disabled and destroyed steps; pending
    // tasks are dropped. The destructor does the same; a host calls it first, so that the destroy
    // steps that save still find the services it installed for the objects.
    void DestroyAll();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder, int backgroundFrames = 9);
    bool HasScene(const std::string& name) const;
    // At once: every root not marked to survive is destroyed and the new scene is built.
    bool LoadScene(const std::string& name);
    // In the background: progress rises over frames and holds at 0.9 until the load's
    // allowSceneActivation is set; the scene is swapped in on the following frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    void AddSceneLoadedListener(std::function<void(const std::string&)> fn);

    // Frame hooks (not owned).
    void AddHook(FrameHook* hook);
    void RemoveHook(FrameHook* hook);

    // Calls a named message on the root object `objectName` (how native callbacks arrive);
    // a missing object is logged. True when some component took it.
    bool SendToRoot(std::string_view objectName, std::string_view method, const std::string& text);

    // Application quit: every component's quit step, then quitRequested() is true. Only the
    // first call runs the steps; later ones do nothing.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Enabled box colliders on live objects (the UI hit test walks them).
    const std::vector<BoxCollider*>& colliders() const;

    // Counters for tests and benchmarks.
    size_t PendingTaskCount() const;
    size_t ComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class BoxCollider;
    friend void detail::ScheduleWait(Task::Handle, detail::WaitKind, double, std::function<bool()>);
    struct Impl;

    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    void StartTask(Component* owner, Task task);
    void ProcessDestroys();
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void RunSceneLoads();
    void SwapScene(const std::string& name);

    Clock clock_;
    Input input_;
    bool inFrame_ = false;
    // Set while a pass of deferred destroys runs: a destroy step that destroys more only queues
    // it for the running pass, which goes on until nothing is left.
    bool destroying_ = false;
    bool quitRequested_ = false;
    std::string activeScene_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unique_ptr<Impl> impl_;
};

class SceneLoad : public AsyncOp {
public:
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool IsDone() const override { return isDone; }

private:
    friend class Runtime;
    int framesLeft = 0;
    int totalFrames = 1;
    bool swapNextFrame = false;
};

} // namespace plat
