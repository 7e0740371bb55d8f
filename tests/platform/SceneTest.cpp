/*
 * Checks the scene's life cycle: when component hooks run, when destroyed objects go, what lookups
 * find, and how routines wait and stop. Probes append each hook to one shared log, and the hook
 * tests act on objects, advance whole frames and compare that log with the exact order expected.
 * The log is cleared before each test, and often again midway to leave the set-up out. Routine
 * tests count steps or collect names instead.
 */
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::vector<std::string> g_log;

// The id is read when a hook runs, not when the probe is made. A probe made on an active object
// therefore logs its Awake and OnEnable as "p", and a test that needs another name there must set
// it before the object wakes.
struct Probe : Behaviour {
    std::string id = "p";
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Logs nothing, so it can serve as a lookup target or a host for routines without disturbing
// g_log.
struct Marker : Behaviour {};

class SceneTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The log is a global that outlives each test's world, so entries from the test before
        // must go.
        g_log.clear();
    }
};
}  // namespace

TEST_F(SceneTest, HooksRunInOrderAndOnlyForActiveObjects) {
    auto* p = Make<Probe>("a");
    // Awake and OnEnable have run by the time Make returns, while Start waits for the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));

    // An object created inactive wakes only when first activated.
    g_log.clear();
    auto* parent = world().CreateObject("parent", nullptr);
    // The parent is switched off before the child is made, which holds back the child's Awake and
    // leaves time to set its id.
    parent->SetActive(false);
    auto* q = Make<Probe>("child", parent->transform());
    q->id = "q";
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(q->HasAwoken());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"q.Awake", "q.OnEnable"}));

    g_log.clear();
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    // Switching an object off and on repeats OnDisable and OnEnable but not Awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));

    // A disabled component on an active object wakes, but is neither enabled nor started until it is
    // enabled; then Start runs once, in the next frame, before its first Update.
    Frames(1);
    g_log.clear();
    // Disabling both earlier probes keeps their updates out of the log, so what follows their two
    // OnDisable entries belongs to d alone.
    p->SetEnabled(false);
    q->SetEnabled(false);
    auto* holder = world().CreateObject("holder", nullptr);
    holder->SetActive(false);
    auto* d = holder->AddComponent<Probe>();
    d->id = "d";
    // Disabled before its object is first activated, so d gets Awake without OnEnable when the
    // holder is switched on.
    d->SetEnabled(false);
    holder->SetActive(true);
    Frames(2);
    // Each switch runs its hook at once, within the same frame, yet the three together lead to a
    // single Start. The two frames after them give two updates.
    d->SetEnabled(true);
    d->SetEnabled(false);
    d->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "q.OnDisable", "d.Awake", "d.OnEnable",
                                               "d.OnDisable", "d.OnEnable", "d.Start", "d.Update",
                                               "d.LateUpdate", "d.Update", "d.LateUpdate"}));
}

TEST_F(SceneTest, TemplateHooksWaitForTheWholeTree) {
    // The id is set after AddComponent, yet the log below must read root.Awake. That holds only if
    // Instantiate keeps the hooks back until the template function has returned; hooks run inside
    // AddComponent would log "p".
    Template<Probe> tmpl = [&](Transform* parent) {
        auto* root = world().CreateObject("root", parent)->AddComponent<Probe>();
        root->id = "root";
        EXPECT_TRUE(g_log.empty()) << "hooks must not run while the tree is being built";
        auto* child = world().CreateObject("child", root->transform())->AddComponent<Marker>();
        (void)child;
        return root;
    };
    auto* r = world().Instantiate(tmpl);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
    EXPECT_NE(r->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(r->transform()->Find("child")->gameObject()->name(), "child");
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* p = Make<Probe>("a");
    // A Ref turns false once its object is gone, so it can be tested after the destruction, when
    // the plain pointer p must no longer be used.
    Ref<Probe> ref(p);
    Frames(1);
    g_log.clear();
    world().Destroy(p->gameObject());
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    EXPECT_EQ(world().FindObjectOfType<Probe>(), nullptr) << "but no longer found";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneTest, LookupsRespectInactiveChildren) {
    auto* root = Make<Marker>("root");
    auto* off = world().CreateObject("off", root->transform());
    off->AddComponent<Marker>();
    off->SetActive(false);
    // The search includes the object it starts from: root is the one found here, and passing true
    // adds the inactive child.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<Marker>(true).size(), 2u);
    off->tag = "DripPlane";
    EXPECT_EQ(GameObject::FindWithTag("DripPlane"), nullptr) << "inactive objects are not found by tag";
    off->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("DripPlane"), off);
    EXPECT_EQ(GameObject::Find("off"), off);
}

TEST_F(SceneTest, RoutinesStartEagerlyAndStopWithTheirObject) {
    auto* m = Make<Marker>("m");
    int steps = 0;
    // The closure has to live as long as the routine, since steps is reached through it after each
    // wait.
    auto body = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        co_await WaitSeconds{1.0f};
        ++steps;
    };
    auto h = m->StartRoutine(body());
    EXPECT_EQ(steps, 1) << "eager start runs to the first wait";
    Frames(1);
    EXPECT_EQ(steps, 2);
    m->SetEnabled(false);
    EXPECT_TRUE(h.IsRunning()) << "disabling the component alone does not stop its routines";
    m->SetEnabled(true);
    // The routine is now inside its one-second wait. Switching the object off ends it for good,
    // and switching the object on again does not revive it.
    m->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    m->gameObject()->SetActive(true);
    // The time scale test below sees a half-second wait end within 40 frames, so 120 frames are
    // more than the one-second wait would need.
    Frames(120);
    EXPECT_EQ(steps, 2) << "a routine of a deactivated object never resumes";
}

TEST_F(SceneTest, RoutineWaitsForChildrenAndAll) {
    auto* m = Make<Marker>("m");
    std::vector<std::string> order;
    // The name is taken by value so that it is copied into the coroutine's frame. A reference
    // would dangle after the first wait for the children put into the list below, whose temporary
    // string ends with the statement.
    auto child = [&](std::string name, int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        order.push_back(name);
    };
    auto parent = [&]() -> Routine {
        co_await child("one", 2);
        std::vector<Routine> all;
        // Both children are under way before the wait on them begins, so they run side by side:
        // fast finishes after one frame, ahead of slow with its five, although slow was added
        // first.
        all.push_back(child("slow", 5));
        all.push_back(child("fast", 1));
        co_await WhenAll(std::move(all));
        order.push_back("done");
    };
    auto h = m->StartRoutine(parent());
    // Two waits for the first child and then five for the slower of the pair fit into ten frames
    // with room to spare.
    Frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "fast", "slow", "done"}));
    EXPECT_FALSE(h.IsRunning());

    // Stopping by handle and stopping all.
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    auto a = m->StartRoutine(ticker());
    m->StartRoutine(ticker());
    m->StopRoutine(a);
    Frames(3);
    // Both tickers count once as they start, which gives 2. The first is then stopped by its
    // handle, and the other adds one in each of the three frames.
    EXPECT_EQ(ticks, 2 + 3);
    m->StopAllRoutines();
    Frames(3);
    EXPECT_EQ(ticks, 5);
}

TEST_F(SceneTest, TimeScaleAffectsScaledWaitsOnly) {
    auto* m = Make<Marker>("m");
    bool scaled = false, real = false;
    // A coroutine lambda must outlive its routine: its captures live in the closure object.
    auto waitScaled = [&]() -> Routine {
        co_await WaitSeconds{0.5f};
        scaled = true;
    };
    auto waitReal = [&]() -> Routine {
        co_await WaitSecondsRealtime{0.5f};
        real = true;
    };
    m->StartRoutine(waitScaled());
    m->StartRoutine(waitReal());
    // Scaled time now stands still while real time goes on, so of two equal waits only the real
    // one can end. Frames are still counted.
    world().timeScale = 0.0f;
    Frames(40);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    EXPECT_EQ(Time::frameCount(), 40);
    world().timeScale = 1.0f;
    Frames(40);
    EXPECT_TRUE(scaled);
}

namespace {
// Destroys another object when it is destroyed itself (as a shirt takes its bands, held elsewhere).
struct Owner : Behaviour {
    GameObject* Other = nullptr;
    // Runs while the world is already destroying objects, so this request arrives in the middle of
    // that work and must still be met in the same frame.
    void OnDestroy() override { gameObject()->world().Destroy(Other); }
};
}  // namespace

TEST_F(SceneTest, AnObjectDestroyedFromOnDestroyGoesWithItsComponentsInTheSameFrame) {
    auto* owner = Make<Owner>("owner");
    auto* held = Make<Probe>("held");
    held->id = "held";
    auto* inside = Make<Probe>("inside", held->transform());
    inside->id = "inside";
    // Inactive, as what a phase holds after it has slid away.
    held->gameObject()->SetActive(false);
    // The two are not parent and child, so held goes only because Owner asks for it.
    owner->Other = held->gameObject();
    Ref<Probe> heldRef(held), insideRef(inside);
    Frames(1);
    g_log.clear();
    world().Destroy(owner->gameObject());
    Frames(1);
    EXPECT_FALSE(heldRef);
    EXPECT_FALSE(insideRef);
    // No OnDisable appears here, as both probes had theirs when held was switched off, before the
    // log was cleared. The parent's OnDestroy comes before its child's.
    EXPECT_EQ(g_log, (std::vector<std::string>{"held.OnDestroy", "inside.OnDestroy"}));
    EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildrenOnce) {
    auto* parent = Make<Probe>("parent");
    parent->id = "parent";
    auto* child = Make<Probe>("child", parent->transform());
    child->id = "child";
    auto* grandchild = Make<Probe>("grandchild", child->transform());
    grandchild->id = "grandchild";
    Ref<Probe> childRef(child), grandRef(grandchild);
    Frames(1);
    g_log.clear();
    // The child is destroyed on its own too, in the same frame as its parent.
    world().Destroy(child->gameObject());
    // The grandchild can now be reached by two routes, through the child's own request and through
    // the parent's. The counts below demand one OnDestroy for each object all the same.
    world().Destroy(parent->gameObject());
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "grandchild.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "parent.OnDestroy"), 1);
    EXPECT_EQ(world().ObjectCount(), 0u);
}
