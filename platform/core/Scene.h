#pragma once
// The scene: game objects in a hierarchy of transforms, components with their hooks, and the World that
// owns them and runs the frame loop.
//
// Hooks of a Behaviour, in the order the engine calls them:
//   Awake      once, when its object is active in the hierarchy for the first time (even if the component
//              itself is disabled); objects built inside a construction scope (templates, scene set-up)
//              wait until the whole tree is built.
//   OnEnable   each time the component becomes enabled and its object active (right after Awake the first
//              time).
//   Start      once, before its first Update.
//   Update / LateUpdate   every frame while enabled and active.
//   OnDisable  each time it stops being enabled or active (also before OnDestroy).
//   OnDestroy  when the destruction takes effect (end of frame), if Awake ran.
// Deactivating an object stops the routines of every component under it; destroying a component stops its
// routines.
#include <utility>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class GameObject;
class World;
class Behaviour;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Child by name (a path "a/b" walks down), or none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    Vec3 localPosition{0.0f};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1.0f};

    Vec3 localEulerAngles() const { return MathUtil::QuatToEuler(localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { localRotation = MathUtil::EulerToQuat(e); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return MathUtil::QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(MathUtil::EulerToQuat(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    Vec3 TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

class GameObject final : public Object {
public:
    // Creates an object in the current world, under `parent` (or at the scene root).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // First object with that name in the current world (active ones only), or none.
    static GameObject* Find(const std::string& name);
    // First active object with that tag in the current world, or none.
    static GameObject* FindWithTag(const std::string& tag);

    const std::string& GetName() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(const std::string& t) const { return tag == t; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // False once Destroy was called on the component (it lingers until the end of the frame).
    static bool IsLive(const Behaviour* b);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    GameObject(World* world, std::string name);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        auto mine = GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void RegisterComponent(std::unique_ptr<Behaviour> c);

    World* world_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    std::vector<std::unique_ptr<Behaviour>> components_;
};

class Behaviour : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return gameObject_->transform(); }
    const std::string& GetName() const override { return gameObject_->name(); }
    const std::string& name() const { return gameObject_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const { return enabledNow_; }

    // Routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

    template <class T>
    T* GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return gameObject_->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return gameObject_->GetComponentInParent<T>();
    }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

protected:
    Behaviour() = default;

private:
    friend class GameObject;
    friend class World;
    friend class RoutineHandle;

public:
    // Called by the routine machinery when a routine of this component finishes or is stopped.
    void ForgetRoutine(RoutineState* s);

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNow_ = false;  // OnEnable ran and OnDisable not since
    bool started_ = false;
    bool pendingStart_ = false;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

// A template builds an object tree and returns its root component. Instantiate runs it inside a
// construction scope, so hooks run only once the whole tree exists.
template <class T>
using Template = std::function<T*(Transform* parent)>;

// Frame-loop phases that engine systems (tweens, input, rendering, audio) hook into.
enum class FramePhase { PreUpdate, AfterUpdate, Render, EndOfFrame };

class World {
    friend class Transform;

public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static helpers (Time, GameObject::Create, ...) use: the most recently created one
    // that is still alive.
    static World* Current();

    GameObject* CreateObject(std::string name, Transform* parent);

    // Construction scope: objects and components made inside it get their hooks when the outermost
    // scope ends, parents before children, in creation order.
    void BeginConstruction();
    void EndConstruction();
    bool IsConstructing() const { return constructionDepth_ > 0; }

    template <class T>
    T* Instantiate(const Template<T>& tmpl, Transform* parent = nullptr) {
        BeginConstruction();
        T* root = nullptr;
        try {
            root = tmpl(parent);
        } catch (...) {
            EndConstruction();
            throw;
        }
        EndConstruction();
        return root;
    }

    // Destruction takes effect at the end of the frame (or at once outside a frame if `immediate`).
    void Destroy(GameObject* obj);
    void Destroy(Behaviour* component);
    void DestroyImmediate(GameObject* obj);

    // One frame with the given real time step in seconds.
    void Step(float realDeltaSeconds);
    // Steps with the fixed step.
    void Step() { Step(fixedStep_); }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void StepSeconds(float seconds) {
        int frames = static_cast<int>(std::ceil(seconds / fixedStep_ - 1e-4f));
        StepFrames(std::max(frames, 1));
    }
    float FixedStep() const { return fixedStep_; }
    void SetFixedStep(float s) { fixedStep_ = s; }
    bool InFrame() const { return inFrame_; }
    // True while the world is being destroyed: its components are going away, none is being added.
    bool Ending() const { return ending_; }

    // Look-ups over the whole scene. The type is asked first: most components are not of it, and
    // whether one is active walks up its parents.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b))
                if (!b->IsDestroyRequested() && (includeInactive || b->gameObject()->activeInHierarchy())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b))
                if (!b->IsDestroyRequested() && (includeInactive || b->gameObject()->activeInHierarchy()))
                    out.push_back(t);
        return out;
    }
    GameObject* FindObject(const std::string& name) const;
    GameObject* FindObjectWithTag(const std::string& tag) const;
    const std::vector<Transform*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }

    RoutineScheduler& Routines() { return routines_; }

    // Engine systems hook into phases of the frame; returns a token for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int token);
    // Engine systems that live as long as the world (tween manager, input, ...), found by type.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<Holder<T>*>(s.get())) return t->value;
        auto h = std::make_unique<Holder<T>>();
        T& ref = h->value;
        systems_.push_back(std::move(h));
        ref.Attach(*this);
        return ref;
    }
    template <class T>
    T* FindSystem() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<Holder<T>*>(s.get())) return &t->value;
        return nullptr;
    }

    // Time (see Time.h for the static accessors).
    float deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0, timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    unsigned long long frameCount = 0;
    bool quitRequested = false;
    // While paused (the app in the background, its window hidden or minimised) a step does nothing: the
    // clock, every update, routine and the drawing wait, and nothing moves on when it comes back.
    bool paused = false;
    // Whether this step's render phase draws (the frame loop decides; see FramePacer). A step that does
    // not draw still updates everything.
    bool drawFrame = true;
    // What the scene changed on screen, as it reports it; the frame loop draws a waiting screen only
    // when something did. The engine reports what it moves itself (tweens, animators, particles,
    // routines resuming, objects made, destroyed, shown, hidden, enabled or moved in the tree);
    // a component that changes the picture by its own code says so with MarkChanged.
    enum class ScreenChange { None, IdleLoop, Changed };
    // Something visible changed in this step: the next frame draws.
    void MarkChanged() { Raise(idleLoopDepth_ > 0 ? ScreenChange::IdleLoop : ScreenChange::Changed); }
    // An idle loop moved (the customer breathing, a pulsing button): drawn at a reduced rate.
    void MarkIdleLoopChanged() { Raise(ScreenChange::IdleLoop); }
    // What was reported since the last call.
    ScreenChange TakeScreenChange() { return std::exchange(screenChange_, ScreenChange::None); }
    // While one is open, every MarkChanged counts as an idle loop's (the code of an idle loop runs).
    class IdleLoopScope {
    public:
        explicit IdleLoopScope(World* w, bool open = true) : w_(open ? w : nullptr) {
            if (w_) ++w_->idleLoopDepth_;
        }
        ~IdleLoopScope() {
            if (w_) --w_->idleLoopDepth_;
        }
        IdleLoopScope(const IdleLoopScope&) = delete;
        IdleLoopScope& operator=(const IdleLoopScope&) = delete;

    private:
        World* w_;
    };
    // Something on screen changes every frame and wants every frame drawn at the full rate (the dye
    // flowing), also while the player does nothing; asked for during a step, it holds for the next one.
    void DrawEveryFrame() { everyFrameAsked_ = true; }
    bool TakeEveryFrameRequest() { return std::exchange(everyFrameAsked_, false); }
    // The process's exit status once the frame loop ends (a failed scripted run sets it non-zero).
    int exitStatus = 0;

    // Called by GameObject / Behaviour.
    void OnComponentAdded(Behaviour* b);
    void RefreshHierarchy(GameObject* obj, bool stopRoutinesIfInactive);
    void Refresh(Behaviour* b);

private:
    void Raise(ScreenChange c) {
        if (c > screenChange_) screenChange_ = c;
    }
    bool everyFrameAsked_ = false;
    ScreenChange screenChange_ = ScreenChange::Changed;  // the first frame is always drawn
    int idleLoopDepth_ = 0;
    bool ending_ = false;
    struct SystemBase {
        virtual ~SystemBase() = default;
    };
    template <class T>
    struct Holder : SystemBase {
        T value;
    };
    void RunStarts();
    void ProcessDestroyQueue();
    // Deletes the subtrees under `roots` (their components already told of it).
    void DeleteObjects(const std::vector<GameObject*>& roots);
    void RunHooks(FramePhase phase);
    void MarkDestroyed(GameObject* obj);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> behaviours_;  // in creation order; nulled when deleted
    std::vector<Behaviour*> startQueue_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Behaviour*> destroyComponents_;
    std::vector<GameObject*> constructed_;
    std::vector<Behaviour*> constructedComponents_;
    int constructionDepth_ = 0;
    bool inFrame_ = false;
    float fixedStep_ = 1.0f / 60.0f;
    RoutineScheduler routines_;
    struct Hook {
        int token;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<std::unique_ptr<SystemBase>> systems_;
    World* previous_ = nullptr;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    RegisterComponent(std::move(c));
    return raw;
}

template <class T>
T* Transform::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Scene-wide helpers in the style game code expects.
template <class T>
T* Instantiate(const Template<T>& tmpl, Transform* parent = nullptr) {
    return World::Current()->Instantiate(tmpl, parent);
}
void Destroy(GameObject* obj);
void Destroy(Behaviour* component);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}

// RAII construction scope.
class ConstructionScope {
public:
    explicit ConstructionScope(World& w) : w_(w) { w_.BeginConstruction(); }
    ~ConstructionScope() { w_.EndConstruction(); }

private:
    World& w_;
};
