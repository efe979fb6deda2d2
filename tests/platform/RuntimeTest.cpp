/*
 * Checks the object runtime frame by frame: the order of component steps, activation, destruction,
 * fixed steps, tasks, scene swaps, messages, cloning and trigger boxes. Most tests use the
 * RuntimeTest fixture, which joins gtest with TestGame; small components record or provoke events,
 * and the test compares the record after calls to Frame or Advance. Recorder components write into
 * one list shared through gSteps, so the order across objects can be checked. Destroyed objects
 * are asked after through ObjRef, since a raw pointer to them no longer holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Clone.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

// Points at the running fixture's list and is null outside a RuntimeTest, where Say then drops the
// step.
std::vector<std::string>* gSteps = nullptr;

// Notes each step as "tag.step" in the shared list, in the order the runtime calls them.
class Recorder : public Component {
public:
    PLAT_COMPONENT(Recorder)
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    int updates = 0, fixedUpdates = 0;
    void Say(const char* step) {
        if (gSteps) gSteps->push_back(tag + "." + step);
    }
    void OnCreated() override { Say("created"); }
    void OnEnabled() override { Say("enabled"); }
    void OnDisabled() override { Say("disabled"); }
    void Start() override { Say("start"); }
    void Update() override {
        ++updates;
        Say("update");
    }
    // Only counted, never put in the list, so the step orders compared below hold no fixed steps.
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { Say("late"); }
    void OnDestroyed() override { Say("destroyed"); }
};

class RuntimeTest : public ::testing::Test, public testsupport::TestGame {
protected:
    std::vector<std::string> steps;
    void SetUp() override { gSteps = &steps; }
    // The steps member is destroyed before the TestGame base. Components that go down with that
    // base must find null here, or they would write into a dead vector.
    void TearDown() override { gSteps = nullptr; }
    Recorder* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = runtime().Create(name, parent);
        return go->AddComponent<Recorder>(name);
    }
    // Keeps the steps whose text ends in suffix, in the order they ran. A leading dot, as in
    // ".start", ties the match to the whole step name.
    std::vector<std::string> Only(const std::string& suffix) const {
        std::vector<std::string> out;
        for (auto& s : steps)
            if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(s);
        return out;
    }
};

} // namespace

TEST_F(RuntimeTest, ObjectsMadeInOneFrameRunTheirStepsInCreationOrder) {
    Make("a");
    Make("b");
    EXPECT_EQ(steps, (std::vector<std::string>{"a.created", "a.enabled", "b.created", "b.enabled"}));
    steps.clear();
    Frame();
    Frame();
    // Each pass covers both objects before the next one begins, and the start steps belong to the
    // first frame only, not to the creation.
    EXPECT_EQ(steps, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late",
                                               "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(RuntimeTest, DeactivatingAParentStopsTheChildsSteps) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->gameObject());
    Frame();
    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own flag stays set while its parent is off; that is why it runs again when only
    // the parent is switched back on.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_EQ(Only("disabled"), (std::vector<std::string>{"p.disabled", "c.disabled"}));
    const int before = child->updates;
    Frame();
    EXPECT_EQ(child->updates, before);
    parent->gameObject()->SetActive(true);
    Frame();
    // Exactly one more over two frames: none while the parent was off, and one after its return.
    EXPECT_EQ(child->updates, before + 1);
}

TEST_F(RuntimeTest, AnObjectCreatedInactiveIsCreatedAtFirstActivation) {
    // Built outside the runtime, so it can be switched off before the component is added. Adopt
    // then takes ownership, and even the created step waits for the first activation.
    auto proto = GameObject::NewInert("later");
    proto->SetActive(false);
    proto->AddComponent<Recorder>("later");
    GameObject* go = runtime().Adopt(std::move(proto));
    Frame();
    EXPECT_TRUE(steps.empty());
    go->SetActive(true);
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"later.created", "later.enabled", "later.start", "later.update",
                                               "later.late"}));
}

namespace {
// Destroys its victim in the middle of an update and notes what is still visible right after the
// call. Clearing victim makes this happen once.
class Killer : public Component {
public:
    PLAT_COMPONENT(Killer)
    GameObject* victim = nullptr;
    size_t childCountAfter = 0;
    bool aliveAfter = false;
    void Update() override {
        if (!victim) return;
        gameObject()->runtime()->Destroy(victim);
        childCountAfter = gameObject()->childCount();
        aliveAfter = ObjRef(victim).Alive();
        victim = nullptr;
    }
};
} // namespace

TEST_F(RuntimeTest, ADestroyedChildCountsUntilTheEndOfTheFrame) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->gameObject());
    // Taken while the objects live; after the frame only these references can be asked, as the raw
    // child pointer is then dangling.
    ObjRef ref(child->gameObject());
    ObjRef compRef(child);
    Frame();

    auto* killer = parent->gameObject()->AddComponent<Killer>();
    killer->victim = child->gameObject();
    // One frame both starts the Killer and runs its update, so the destroy is asked for and
    // carried out within this call. The two fields filled in during the update still show the
    // child present, and the references checked afterwards show it gone.
    Frame(); // Killer starts
    EXPECT_EQ(killer->childCountAfter, 1u);
    EXPECT_TRUE(killer->aliveAfter);
    EXPECT_FALSE(ref.Alive());
    EXPECT_FALSE(compRef.Alive());
    EXPECT_EQ(parent->gameObject()->childCount(), 0u);
    EXPECT_EQ(Only("destroyed"), (std::vector<std::string>{"c.destroyed"}));
}

namespace {
// Destroys other objects from its own destroy step, as a panel closing the panels it opened does.
class TakesOthersAlong : public Component {
public:
    PLAT_COMPONENT(TakesOthersAlong)
    std::vector<GameObject*> others;
    // The object is still whole during its destroy step, so its runtime can be reached from here
    // to destroy others.
    void OnDestroyed() override {
        for (GameObject* o : others) gameObject()->runtime()->Destroy(o);
    }
};
} // namespace

// Outside a frame a destroy runs at once; one made by a destroy step joins the running pass
// instead of starting a second pass over the same list.
TEST_F(RuntimeTest, ADestroyOutsideAFrameThatDestroysMoreFinishesInOnePass) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    Frame();
    auto* along = a->gameObject()->AddComponent<TakesOthersAlong>();
    along->others = {b->gameObject(), c->gameObject()};
    ObjRef refA(a->gameObject()), refB(b->gameObject()), refC(c->gameObject());
    runtime().Destroy(a->gameObject());
    EXPECT_FALSE(refA.Alive());
    EXPECT_FALSE(refB.Alive());
    EXPECT_FALSE(refC.Alive());
    // b and c follow in the order in which a's step named them, each once.
    EXPECT_EQ(Only("destroyed"), (std::vector<std::string>{"a.destroyed", "b.destroyed", "c.destroyed"}));
}

namespace {
// Destroys a parent and then its child in one frame, as a screen closing itself and one of its
// cells in the same click does.
class ParentThenChild : public Component {
public:
    PLAT_COMPONENT(ParentThenChild)
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    // Both calls are made while the two objects are still alive, since a destroy inside a frame
    // takes effect at its end. Clearing parent keeps the next frame from using the dead pointers.
    void Update() override {
        if (!parent) return;
        gameObject()->runtime()->Destroy(parent);
        gameObject()->runtime()->Destroy(child);
        parent = nullptr;
    }
};
} // namespace

// The child goes with its parent; its own queued entry is then skipped without being read (the
// sanitizer build sees a read of the freed child).
TEST_F(RuntimeTest, AChildQueuedAfterItsParentGoesWithItOnce) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->gameObject());
    Recorder* host = Make("h");
    Frame();
    auto* both = host->gameObject()->AddComponent<ParentThenChild>();
    both->parent = parent->gameObject();
    both->child = child->gameObject();
    ObjRef refP(parent->gameObject()), refC(child->gameObject());
    Frame(); // starts
    Frame();
    EXPECT_FALSE(refP.Alive());
    EXPECT_FALSE(refC.Alive());
    // One entry for c, although it was reached both through its parent and by its own call.
    EXPECT_EQ(Only("destroyed"), (std::vector<std::string>{"p.destroyed", "c.destroyed"}));
}

TEST_F(RuntimeTest, FixedStepsFollowTheAccumulatorAndTimeScaleSlowsOnlyGameTime) {
    Recorder* r = Make("r");
    Frame(); // start
    // The first frame may have run fixed steps of its own, so the count begins anew here.
    r->fixedUpdates = 0;
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = r->fixedUpdates;
        Frame(1.0 / 60.0);
        perFrame.push_back(r->fixedUpdates - before);
    }
    // 6 frames of 1/60 s = 0.1 s = 5 steps of 0.02 s, never two in one frame.
    int total = 0;
    for (int n : perFrame) {
        // A frame of about 0.0167 s is shorter than a step of 0.02 s. With less than one step
        // carried over, the sum stays below 0.04, so a second step cannot fit.
        EXPECT_LE(n, 1);
        total += n;
    }
    EXPECT_EQ(total, 5);

    auto& clock = runtime().clock();
    const double game0 = clock.time, real0 = clock.realtimeSinceStartup;
    clock.timeScale = 0.5;
    // These frames add up to 1 s of real time, which at a scale of 0.5 moves the game clock by 0.5
    // s.
    for (int i = 0; i < 60; ++i) Frame(1.0 / 60.0);
    EXPECT_NEAR(clock.time - game0, 0.5, 1e-9);
    EXPECT_NEAR(clock.realtimeSinceStartup - real0, 1.0, 1e-9);
}

namespace {
// An operation that ends when the test sets done.
struct FakeOp : AsyncOp {
    bool done = false;
    bool IsDone() const override { return done; }
};

// Logs its own steps beside those of its task, so the log shows at which point of a frame each
// wait resumes.
class Tasker : public Component {
public:
    PLAT_COMPONENT(Tasker)
    std::vector<std::string> log;
    bool flag = false;
    // Shared, so that a test can hold on to the operation after this component is destroyed.
    std::shared_ptr<FakeOp> op = std::make_shared<FakeOp>();
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
    // The waits are taken strictly one after another: an op that is done early has no effect until
    // flag has let the task past the condition.
    Task Run() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next-frame");
        co_await EndOfFrame{};
        log.push_back("end-of-frame");
        // The condition reads the component through this, so it must not be asked again once the
        // owner is gone.
        co_await WaitUntil([this] { return flag; });
        log.push_back("condition");
        co_await WaitFor(op);
        log.push_back("op");
    }
};
} // namespace

TEST_F(RuntimeTest, TasksResumeAtTheirWaitPoints) {
    auto* t = runtime().Create("t")->AddComponent<Tasker>();
    Frame();
    t->log.clear();
    // StartTask runs the task at once up to its first wait, which is why "begin" is logged before
    // any frame.
    t->StartTask(t->Run());
    EXPECT_EQ(t->log, (std::vector<std::string>{"begin"}));
    Frame();
    // Resumed after the per-frame steps; the end-of-frame wait resumes after the late steps.
    EXPECT_EQ(t->log, (std::vector<std::string>{"begin", "update", "next-frame", "late", "end-of-frame"}));
    t->log.clear();
    Frame();
    // With flag still false the task stays parked and adds nothing, while the component's own
    // steps go on.
    EXPECT_EQ(t->log, (std::vector<std::string>{"update", "late"}));
    t->flag = true;
    t->log.clear();
    Frame();
    EXPECT_EQ(t->log, (std::vector<std::string>{"update", "condition", "late"}));
    t->op->done = true;
    t->log.clear();
    Frame();
    EXPECT_EQ(t->log, (std::vector<std::string>{"update", "op", "late"}));
    // A task that has run to its end is no longer counted.
    EXPECT_EQ(runtime().PendingTaskCount(), 0u);
}

TEST_F(RuntimeTest, ATaskWhoseOwnerIsDestroyedNeverResumes) {
    auto* t = runtime().Create("t")->AddComponent<Tasker>();
    Frame();
    t->StartTask(t->Run());
    // The copy keeps the operation alive past the component that owned it.
    auto op = t->op;
    runtime().Destroy(t->gameObject()); // outside a frame: at once
    op->done = true;
    Frame();
    Frame();
    // The task was parked at its first wait when its owner went. The two frames would have resumed
    // it and written into the dead component's log; instead it has been dropped.
    EXPECT_EQ(runtime().PendingTaskCount(), 0u);
}

namespace {
class Sleeper : public Component {
public:
    PLAT_COMPONENT(Sleeper)
    bool woke = false;
    Task Run() {
        co_await WaitSeconds(0.5);
        woke = true;
    }
};
} // namespace

TEST_F(RuntimeTest, WaitSecondsUsesGameTime) {
    auto* s = runtime().Create("s")->AddComponent<Sleeper>();
    s->StartTask(s->Run());
    // The checks stand at 0.45 s and 0.55 s, either side of the 0.5 s wait, so neither rests on
    // hitting the moment exactly.
    Advance(0.45);
    EXPECT_FALSE(s->woke);
    Advance(0.1);
    EXPECT_TRUE(s->woke);
}

TEST_F(RuntimeTest, ScenesSwapAndSurvivorsStay) {
    runtime().RegisterScene("A", [](Runtime& rt) { rt.Create("inA"); });
    runtime().RegisterScene("B", [](Runtime& rt) { rt.Create("inB"); }, 4);
    ASSERT_TRUE(runtime().LoadScene("A"));
    GameObject* keeper = runtime().Create("GameMain");
    // Takes the object out of the scene swap: it was made while A was active, yet must outlive A.
    runtime().DontDestroyOnLoad(keeper);
    ObjRef keeperRef(keeper);
    ASSERT_NE(runtime().FindRoot("inA"), nullptr);

    auto load = runtime().LoadSceneAsync("B");
    ASSERT_TRUE(load);
    // Holds the swap back. Progress then climbs to 0.9 and stops there, isDone stays false and
    // scene A remains in place until this is set to true.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        Frame();
        progress.push_back(load->progress);
    }
    // Equal neighbours are allowed, since progress stands still once it reaches the hold.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(runtime().FindRoot("inA"), nullptr);

    load->allowSceneActivation = true;
    Frame(); // allowed: marks the swap
    EXPECT_NE(runtime().FindRoot("inA"), nullptr);
    Frame(); // swapped
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(runtime().activeSceneName(), "B");
    EXPECT_EQ(runtime().FindRoot("inA"), nullptr);
    EXPECT_NE(runtime().FindRoot("inB"), nullptr);
    EXPECT_TRUE(keeperRef.Alive());

    testsupport::LogCapture logs;
    // A scene name that was not registered gives false and a log line naming it.
    EXPECT_FALSE(runtime().LoadScene("Nowhere"));
    EXPECT_TRUE(logs.Contains("Nowhere"));
}

namespace {
class NativeReceiver : public Component {
public:
    PLAT_COMPONENT(NativeReceiver)
    std::string code, param;
    // Splits at the first "%%": "k%%v" gives code k and param v. Without the mark, find returns
    // npos, so substr takes the whole text as code and param is empty.
    void GetMobileMessage(const std::string& msg) {
        const auto sep = msg.find("%%");
        code = msg.substr(0, sep);
        param = sep == std::string::npos ? "" : msg.substr(sep + 2);
    }
};
} // namespace

TEST_F(RuntimeTest, NamedMessagesReachRegisteredMethods) {
    // Ties the message name to the method for this component type; it comes before the send, which
    // finds its target by that name.
    Messages::Register<NativeReceiver>("GetMobileMessage", &NativeReceiver::GetMobileMessage);
    auto* r = runtime().Create("GameMain")->AddComponent<NativeReceiver>();
    EXPECT_TRUE(runtime().FindRoot("GameMain")->SendMessage("GetMobileMessage", "k%%v"));
    EXPECT_EQ(r->code, "k");
    EXPECT_EQ(r->param, "v");
    testsupport::LogCapture logs;
    // No component here has a method of that name, so the send returns false and logs the name.
    EXPECT_FALSE(r->gameObject()->SendMessage("NoSuchMethod", "x"));
    EXPECT_TRUE(logs.Contains("NoSuchMethod"));
}

namespace {
class Linked : public Component {
public:
    PLAT_COMPONENT(Linked)
    int count = 0;
    std::string text;
    Ref<GameObject> target;
    Ref<Linked> peer;
    std::vector<Ref<GameObject>> list;
    // Names the fields that a copy carries over, so a field added to this class needs a line here
    // too. The base call adds those that Component itself declares.
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("count", count);
        v.Field("text", text);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("list", list);
    }
};
} // namespace

TEST_F(RuntimeTest, InstantiateCopiesFieldsAndRemapsInTreeReferences) {
    GameObject* outside = runtime().Create("outside");
    GameObject* root = runtime().Create("root");
    GameObject* child = runtime().Create("child", root);
    child->SetLocalPosition({3, 4, 0});
    child->SetLayer(5);
    auto* a = root->AddComponent<Linked>();
    auto* b = child->AddComponent<Linked>();
    a->count = 7;
    a->text = "hi";
    a->target = child;
    a->peer = b;
    // One reference into the tree and one out of it: the copy must turn the first to its own child
    // and leave the second on the same outside object.
    a->list = {Ref<GameObject>(child), Ref<GameObject>(outside)};
    b->target = outside;
    b->SetEnabled(false);

    GameObject* copy = runtime().Instantiate(*root);
    ASSERT_NE(copy, root);
    auto* ca = copy->GetComponent<Linked>();
    GameObject* cchild = copy->Find("child");
    ASSERT_NE(cchild, nullptr);
    auto* cb = cchild->GetComponent<Linked>();
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->text, "hi");
    EXPECT_EQ(ca->target.Get(), cchild);
    // The remapping covers references to components as well as to objects: peer leads to the
    // copied child's component, not to b.
    EXPECT_EQ(ca->peer.Get(), cb);
    ASSERT_EQ(ca->list.size(), 2u);
    EXPECT_EQ(ca->list[0].Get(), cchild);
    EXPECT_EQ(ca->list[1].Get(), outside);
    EXPECT_EQ(cb->target.Get(), outside);
    EXPECT_FALSE(cb->enabled());
    EXPECT_EQ(cchild->localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(cchild->layer(), 5);
}

TEST_F(RuntimeTest, FindByPathAndComponentsInChildrenAndParents) {
    GameObject* root = runtime().Create("UI");
    GameObject* a = runtime().Create("a", root);
    GameObject* b = runtime().Create("b", a);
    b->AddComponent<Recorder>();
    // Switching a off makes b inactive too. Lookups by path still find it, while the component
    // search skips it unless it is called with true.
    a->SetActive(false);
    EXPECT_EQ(runtime().FindByPath("UI/a/b"), b);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    root->AddComponent<Linked>();
    // The search upwards starts from the inactive b and still finds the component on the root.
    EXPECT_NE(b->GetComponentInParent<Linked>(), nullptr);
    EXPECT_EQ(b->Path(), "UI/a/b");
}

namespace {
class TriggerCounter : public Component {
public:
    PLAT_COMPONENT(TriggerCounter)
    int enters = 0;
    void OnTriggerEnter(BoxCollider&) override { ++enters; }
};
} // namespace

TEST_F(RuntimeTest, TriggerEnterFiresOncePerOverlapInFixedSteps) {
    GameObject* rocket = runtime().Create("rocket");
    auto* box = rocket->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* counter = rocket->AddComponent<TriggerCounter>();
    GameObject* coin = runtime().Create("coin");
    coin->AddComponent<BoxCollider>();
    auto* coinCounter = coin->AddComponent<TriggerCounter>();
    coin->SetLocalPosition({5, 0, 0});
    Advance(0.1);
    EXPECT_EQ(counter->enters, 0);
    coin->SetLocalPosition({0.5f, 0, 0});
    // The boxes stay overlapped through several fixed steps of this 0.1 s, yet only the first of
    // them counts as an enter.
    Advance(0.1);
    EXPECT_EQ(counter->enters, 1);
    // The coin's box is no trigger itself; one trigger in the pair is enough for both objects to
    // be told.
    EXPECT_EQ(coinCounter->enters, 1);
    coin->SetLocalPosition({5, 0, 0});
    Advance(0.1);
    coin->SetLocalPosition({0, 0, 0});
    Advance(0.1);
    // Moving the coin away ended the first overlap, so coming back counts as a new one.
    EXPECT_EQ(counter->enters, 2);
}

TEST_F(RuntimeTest, TriggersMeetPlainBoxesAndEachOtherOnceAmongManyPlainBoxes) {
    // Plain boxes that overlap each other never enter; each trigger pair enters once.
    for (int i = 0; i < 50; ++i) runtime().Create("plain")->AddComponent<BoxCollider>();
    GameObject* a = runtime().Create("a");
    a->AddComponent<BoxCollider>()->isTrigger = true;
    auto* ca = a->AddComponent<TriggerCounter>();
    GameObject* b = runtime().Create("b");
    b->AddComponent<BoxCollider>()->isTrigger = true;
    auto* cb = b->AddComponent<TriggerCounter>();
    GameObject* plain = runtime().Create("plainCounted");
    plain->AddComponent<BoxCollider>();
    auto* cp = plain->AddComponent<TriggerCounter>();
    // No object is moved, so all 53 boxes lie on each other: 50 plain ones, a, b and the counted
    // one.
    Advance(0.1);
    EXPECT_EQ(ca->enters, 52); // 50 plain + the counted plain + b
    EXPECT_EQ(cb->enters, 52);
    EXPECT_EQ(cp->enters, 2);  // a and b, never the other plain boxes
}

// A host takes the world down before its services go: every object at once, the last root
// first, each with its destroyed step; the runtime stays usable.
TEST_F(RuntimeTest, DestroyAllRunsEveryDestroyStepAtOnceLastRootFirst) {
    // The inner call runs first: a becomes a root and a1 its child, and b is then the last root.
    Make("a1", Make("a")->gameObject());
    Make("b");
    Frame();
    steps.clear();
    runtime().DestroyAll();
    // Within the tree of a, both objects are disabled before either is destroyed, and the parent
    // leads in each pass.
    EXPECT_EQ(steps, (std::vector<std::string>{"b.disabled", "b.destroyed", "a.disabled", "a1.disabled", "a.destroyed",
                                               "a1.destroyed"}));
    EXPECT_TRUE(runtime().roots().empty());
    EXPECT_EQ(runtime().ComponentCount(), 0u);
    steps.clear();
    // An object made after the world has been emptied must still get its start.
    Make("c");
    Frame();
    EXPECT_EQ(Only(".start"), (std::vector<std::string>{"c.start"}));
}

TEST(RuntimeObjects, NothingLeaksWhenTheRuntimeGoes) {
    // Compared with the count before, not with zero, so objects alive elsewhere in the process do
    // not matter.
    const size_t before = Object::LiveCount();
    {
        Runtime rt;
        GameObject* a = rt.Create("a");
        rt.Create("b", a)->AddComponent<BoxCollider>();
        // Never adopted, so it stays with its own pointer. Declared after rt, it is freed before
        // the runtime at the end of the block.
        auto proto = GameObject::NewInert("p");
        rt.Instantiate(*a);
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(RuntimeTest, InjectedNativeCallbacksReachTheRootObjectByName) {
    Messages::Register<NativeReceiver>("GetMobileMessage", &NativeReceiver::GetMobileMessage);
    auto* r = runtime().Create("GameMain")->AddComponent<NativeReceiver>();
    native().Inject("GameMain", "GetMobileMessage", "OnDeviceID%%abc");
    // No frame runs between the injection and this check, so the message is delivered within the
    // Inject call itself.
    EXPECT_EQ(r->code, "OnDeviceID");
    EXPECT_EQ(r->param, "abc");
    testsupport::LogCapture logs;
    // No root object has this name, so the message reaches nobody and the name is logged.
    native().Inject("Nobody", "GetMobileMessage", "x");
    EXPECT_TRUE(logs.Contains("Nobody"));
}
