/*
 * Runs a tree of objects and their components frame by frame. Activating, enabling and reparenting
 * all lead to World::Refresh, which compares the state a component should have with the state it
 * was last told and calls Awake, OnEnable or OnDisable to close the gap; Start is queued for
 * RunStarts. Destruction has two stages: marking queues objects and components, and
 * ProcessDestroyQueue later runs their hooks and frees them. The World owns the objects and each
 * object owns its components, while the behaviour and start lists hold raw pointers that must be
 * cleared before a delete.
 */
#include "platform/core/Scene.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"

// ---------------------------------------------------------------- Object

namespace {
uint64_t g_nextInstanceId = 1;
// The world that static calls such as GameObject::Create act on. Constructing a World sets it, and
// Step switches it for the length of a frame.
World* g_currentWorld = nullptr;
}  // namespace

Object::Object() : life_(std::make_shared<int>(0)), id_(g_nextInstanceId++) {}
Object::~Object() = default;

// ---------------------------------------------------------------- Transform

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child index out of range: " + std::to_string(index));
    return children_[index];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself. SetParent relies on this to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Position among the siblings, or among the world's roots when there is no parent; -1 if the list
// does not hold this transform.
int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject_->world().Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject_->world().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    gameObject_->world().MarkChanged();
    // The index refers to the list without this transform. Moving A to 1 in [A, B, C] gives [B, A,
    // C]; a negative or too large index puts it last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

// Goes down one name per slash and backtracks: for "a/b" with two children named a, the second is
// tried if the first has no b. Inactive objects are found too.
Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    // Read right to left: scale, then rotate, then translate, all within the parent's space.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& p) {
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the local part is inverse(parent) * q. Normalising
    // stops rounding errors from building up in the stored quaternion.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// object sits under a parent with uneven scale.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) throw std::invalid_argument("SetParent would make a cycle");
    gameObject_->world().MarkChanged();
    // The world values must be read before parent_ changes, because they are computed through the
    // old parent chain.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    World& w = gameObject_->world();
    auto& oldList = parent_ ? parent_->children_ : w.roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : w.roots_).push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes a local
        // 3. An axis where the parent's scale is 0 takes the world value undivided.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        localScale = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                          ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // The new ancestors may be active where the old ones were not, or the reverse. This comes last
    // so that hooks see the finished transform.
    w.RefreshHierarchy(gameObject_, true);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(World* world, std::string name)
    : world_(world), name_(std::move(name)), transform_(this) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* w = World::Current();
    if (!w) throw std::logic_error("GameObject::Create needs a World");
    return w->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(const std::string& name) {
    World* w = World::Current();
    return w ? w->FindObject(name) : nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    World* w = World::Current();
    return w ? w->FindObjectWithTag(tag) : nullptr;
}

// A single inactive ancestor makes the whole subtree below it inactive, whatever the objects' own
// flags say.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->MarkChanged();
    world_->RefreshHierarchy(this, true);
}

void GameObject::RegisterComponent(std::unique_ptr<Behaviour> c) {
    Behaviour* raw = c.get();
    // The owner must be set before OnComponentAdded, which can run Awake and OnEnable at once and
    // reads gameObject_ to do so.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    world_->OnComponentAdded(raw);
}

// ---------------------------------------------------------------- Behaviour

void Behaviour::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    gameObject_->world().MarkChanged();
    // Disabling a component only leads to OnDisable; its routines keep running, unlike when its
    // object is deactivated.
    gameObject_->world().Refresh(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Taking the state out leaves the Routine parameter empty, so its destructor does not stop the
    // routine when this function returns.
    auto s = routine.Release();
    if (!s) return {};
    RoutineHandle h(s);
    if (s->Finished()) return h;
    // The routine's body has already run up to its first co_await by now; refusing it here only
    // prevents the rest.
    if (!gameObject_->activeInHierarchy() || IsDestroyRequested()) {
        Debug::LogWarning("Routine could not be started because the object '" + name() + "' is inactive");
        StopRoutineState(s);
        return h;
    }
    // From here the component's list keeps the routine alive, and the owner pointer lets a
    // finishing or stopped routine find its way back to ForgetRoutine.
    s->owner = this;
    routines_.push_back(std::move(s));
    return h;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.State().lock();
    // A handle to another component's routine is ignored.
    if (!s || s->owner != this) return;
    handle.Stop();
}

void Behaviour::StopAllRoutines() {
    // The list is emptied and each owner cleared before any frame is destroyed, so destructors of
    // a routine's locals that call back into this component do not disturb the loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& s : list) {
        s->owner = nullptr;
        StopRoutineState(s);
    }
}

size_t Behaviour::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        if (!s->Finished()) ++n;
    return n;
}

// Reached both when a routine ends by itself and when its handle is stopped. StopRoutineState
// marks it stopped only if it is not done, and puts off destroying a frame that is still on the
// call stack.
void Behaviour::ForgetRoutine(RoutineState* s) {
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        if (it->get() == s) {
            auto keep = std::move(*it);  // the frame must outlive the erase
            routines_.erase(it);
            keep->owner = nullptr;
            StopRoutineState(keep);
            return;
        }
    }
}

// ---------------------------------------------------------------- World

World::World() : previous_(g_currentWorld) {
    // Worlds nest: the newest one becomes current, and its destructor hands back to the one before
    // if it is still current itself.
    g_currentWorld = this;
}

World::~World() {
    // Every object goes away: disable and destroy hooks run, routines stop.
    ending_ = true;
    // Marking only queues, so objects_ does not change during this loop; the hooks run in the next
    // call, while the world's lists still exist.
    for (auto& o : objects_) MarkDestroyed(o.get());
    ProcessDestroyQueue();
    routines_.Clear();
    hooks_.clear();
    systems_.clear();
    if (g_currentWorld == this) g_currentWorld = previous_;
}

World* World::Current() {
    return g_currentWorld;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    // No Refresh is needed here, since a new object has no components yet.
    MarkChanged();
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        roots_.push_back(&raw->transform_);
    }
    if (IsConstructing()) constructed_.push_back(raw);
    return raw;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

// Construction can nest; only the outermost end wakes the components collected meanwhile. They get
// Awake once the whole group exists, in the order they were added.
void World::EndConstruction() {
    if (constructionDepth_ <= 0) return;
    if (--constructionDepth_ > 0) return;
    // Moved out first because the hooks run by Refresh may begin a construction of their own and
    // fill this member again.
    auto comps = std::move(constructedComponents_);
    constructedComponents_.clear();
    constructed_.clear();
    for (Behaviour* b : comps)
        if (b->gameObject_ && !b->IsDestroyRequested()) Refresh(b);
}

void World::OnComponentAdded(Behaviour* b) {
    behaviours_.push_back(b);
    MarkChanged();
    // Outside a construction, Awake and OnEnable can run before this call returns.
    if (IsConstructing()) {
        constructedComponents_.push_back(b);
        return;
    }
    Refresh(b);
}

// Safe to call whenever something may have changed, as it does nothing when the component already
// matches. A component marked for destruction is left alone; ProcessDestroyQueue sends its
// OnDisable.
void World::Refresh(Behaviour* b) {
    if (IsConstructing() && std::find(constructedComponents_.begin(), constructedComponents_.end(), b) !=
                                constructedComponents_.end())
        return;
    if (b->IsDestroyRequested()) return;
    bool active = b->gameObject_->activeInHierarchy();
    if (active && !b->awoken_) {
        // Set before the hook, so an Awake that calls SetEnabled and comes back in here is not
        // awoken twice. Awake needs only an active object, not an enabled component.
        b->awoken_ = true;
        b->Awake();
    }
    // Awake may have disabled, deactivated or destroyed it.
    active = b->gameObject_->activeInHierarchy() && !b->IsDestroyRequested();
    bool want = active && b->enabled_;
    if (want && !b->enabledNow_) {
        b->enabledNow_ = true;
        b->OnEnable();
        // A component switched off and on again before its first Start still has its old queue
        // entry, and pendingStart_ prevents a second one.
        if (!b->started_ && !b->pendingStart_) {
            b->pendingStart_ = true;
            startQueue_.push_back(b);
        }
    } else if (!want && b->enabledNow_) {
        b->enabledNow_ = false;
        b->OnDisable();
    }
}

// Handles the object's own components before its children, so parents hear about a change first.
void World::RefreshHierarchy(GameObject* obj, bool stopRoutinesIfInactive) {
    // Snapshot: hooks may add or remove children.
    std::vector<Behaviour*> comps;
    for (auto& c : obj->components_) comps.push_back(c.get());
    bool active = obj->activeInHierarchy();
    for (Behaviour* b : comps) {
        // Done before Refresh, so the component has no running routines left when OnDisable is
        // called.
        if (!active && stopRoutinesIfInactive) b->StopAllRoutines();
        Refresh(b);
    }
    std::vector<Transform*> kids = obj->transform_.children_;
    for (Transform* t : kids) RefreshHierarchy(t->gameObject_, stopRoutinesIfInactive);
}

// The memory stays until ProcessDestroyQueue runs, but from now on Step skips the components'
// updates and the find functions pass the object over.
void World::Destroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    MarkChanged();
    MarkDestroyed(obj);
}

void World::MarkDestroyed(GameObject* obj) {
    if (obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    destroyObjects_.push_back(obj);
    for (auto& c : obj->components_) {
        // A component already destroyed on its own is in the queue, and a second entry would run
        // its hooks twice.
        if (!c->destroyRequested_) {
            c->destroyRequested_ = true;
            destroyComponents_.push_back(c.get());
        }
    }
    for (Transform* t : obj->transform_.children_) MarkDestroyed(t->gameObject_);
}

void World::Destroy(Behaviour* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(component);
    MarkChanged();
}

// Works through the whole queue, so objects and components waiting from earlier Destroy calls go
// now as well. The pointer must not be used afterwards.
void World::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    MarkChanged();
    MarkDestroyed(obj);
    ProcessDestroyQueue();
}

void World::ProcessDestroyQueue() {
    // Hooks may destroy more, so this repeats until both queues stay empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        // Objects taken with their components: what an OnDestroy below destroys goes round again, so
        // its components hear OnDestroy before their objects are deleted.
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (Behaviour* b : comps) {
            b->StopAllRoutines();
            if (b->enabledNow_) {
                b->enabledNow_ = false;
                b->OnDisable();
            }
            // OnDestroy is paired with Awake: a component whose object was never active hears
            // neither.
            if (b->awoken_) b->OnDestroy();
            b->StopAllRoutines();  // OnDestroy may have started one
        }
        // Remove components whose own object survives.
        for (Behaviour* b : comps) {
            GameObject* go = b->gameObject_;
            // Components of a destroyed object are freed together with it in DeleteObjects.
            if (go->destroyRequested_) continue;
            auto& list = go->components_;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == b) {
                    // Entries are blanked here and squeezed out in one pass at the end of this
                    // function.
                    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
                    std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
                    list.erase(it);
                    break;
                }
            }
        }
        // Only roots of destroyed subtrees are detached; children go with them. Pick the roots out before
        // deleting anything: a deleted root takes its children's memory with it.
        std::vector<GameObject*> roots;
        for (GameObject* o : objs) {
            Transform* parent = o->transform_.parent_;
            // If B is destroyed under a surviving A, B is a root, while its child C is not,
            // because C's parent is marked too.
            if (!parent || !parent->gameObject_->destroyRequested_) roots.push_back(o);
        }
        DeleteObjects(roots);
    }
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
}

void World::DeleteObjects(const std::vector<GameObject*>& roots) {
    // Whole subtrees, children before their parents, each child in its parent's order.
    std::vector<GameObject*> doomed;
    std::unordered_set<const GameObject*> objects;
    std::function<void(GameObject*)> collect = [&](GameObject* obj) {
        if (!objects.insert(obj).second) return;  // already under another root
        for (Transform* t : obj->transform_.children_) collect(t->gameObject_);
        // Added after its children: A with children B and C gives B, C, A.
        doomed.push_back(obj);
    };
    for (GameObject* root : roots) collect(root);
    // The world's lists lose every doomed object and component in one pass each: a whole scene going
    // away (the world's end) would otherwise search them once per object.
    std::unordered_set<const Behaviour*> components;
    for (GameObject* obj : doomed)
        for (auto& c : obj->components_) components.insert(c.get());
    auto deadComponent = [&](const Behaviour* b) { return b && components.count(b) > 0; };
    std::replace_if(behaviours_.begin(), behaviours_.end(), deadComponent, static_cast<Behaviour*>(nullptr));
    std::replace_if(startQueue_.begin(), startQueue_.end(), deadComponent, static_cast<Behaviour*>(nullptr));
    // Ownership moves out of objects_ first, so the list holds neither doomed nor empty entries by
    // the time destructors run below.
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
    owned.reserve(doomed.size());
    for (auto& o : objects_)
        if (objects.count(o.get())) {
            const GameObject* raw = o.get();
            owned.emplace(raw, std::move(o));
        }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Each object is detached from a parent that still exists when it is deleted.
    for (GameObject* obj : doomed) {
        auto& list = obj->transform_.parent_ ? obj->transform_.parent_->children_ : roots_;
        auto at = std::find(list.begin(), list.end(), &obj->transform_);
        if (at != list.end()) list.erase(at);
        auto it = owned.find(obj);
        // Deletes the object and, through it, its components.
        if (it != owned.end()) it->second.reset();
    }
}

// Returns the first match in list order; inactive objects and those marked for destruction do not
// count.
GameObject* World::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy() && !o->destroyRequested_) return o.get();
    return nullptr;
}

GameObject* World::FindObjectWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy() && !o->destroyRequested_) return o.get();
    return nullptr;
}

// The returned token is what RemoveHook needs to find the hook again.
int World::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

// Only empties the function, so indices stay valid while RunHooks is looping; the entry is erased
// at the end of the next pass. An unknown token does nothing.
void World::RemoveHook(int token) {
    for (auto& h : hooks_)
        if (h.token == token) h.fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
    // Fixed up front, so a hook added during this pass is first called in a later one.
    size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) hooks_[i].fn();
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
                 hooks_.end());
}

void World::RunStarts() {
    // Start may create further components; their Start runs in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // Copied out of the queue, since Start may add components and make the vector move its
        // entries.
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        if (!b->enabledNow_) continue;  // stays queued until it is enabled again
        b->pendingStart_ = false;
        startQueue_[i] = nullptr;
        if (b->started_) continue;
        // Set before the call, so Start runs at most once even if the hook disables and enables
        // its own component.
        b->started_ = true;
        b->Start();
    }
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
}

void World::Step(float realDeltaSeconds) {
    // A paused world does nothing at all: time stands still and queued destruction waits too.
    if (paused) return;
    World* saved = g_currentWorld;
    g_currentWorld = this;
    inFrame_ = true;
    // Must advance before any routine is ticked: waits are stamped with this number and checked
    // only once it has grown.
    ++frameCount;
    unscaledDeltaTime = realDeltaSeconds;
    // Only scaled time is capped. With a cap of 0.1 and a scale of 0.5, a real 0.4 seconds adds
    // 0.05 to time but 0.4 to unscaledTime.
    deltaTime = std::min(realDeltaSeconds, maximumDeltaTime) * timeScale;
    time += deltaTime;
    unscaledTime += realDeltaSeconds;

    RunHooks(FramePhase::PreUpdate);
    RunStarts();
    // Components added during the updates lie beyond n and have not had Start, so their first
    // Update comes next frame at the earliest.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledNow_ && b->started_ && !b->destroyRequested_) b->Update();
    }
    // Ordinary waits resume between Update and LateUpdate, so LateUpdate sees what the routines
    // changed. End-of-frame waits resume after the render hooks.
    routines_.Tick(false);
    RunHooks(FramePhase::AfterUpdate);
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledNow_ && b->started_ && !b->destroyRequested_) b->LateUpdate();
    }
    RunHooks(FramePhase::Render);
    routines_.Tick(true);
    RunHooks(FramePhase::EndOfFrame);
    // Comes last, so objects passed to Destroy during the frame can still be reached by the later
    // phases.
    ProcessDestroyQueue();
    inFrame_ = false;
    // If no world was current before, this one stays current after the frame.
    g_currentWorld = saved ? saved : this;
}

// Null is ignored, and the request goes to the world that owns the object, which need not be the
// current one.
void Destroy(GameObject* obj) {
    if (obj) obj->world().Destroy(obj);
}

void Destroy(Behaviour* component) {
    if (component) component->gameObject()->world().Destroy(component);
}
// Reads the component's flag, so it tells a marked component from a live one but cannot be asked
// about one already deleted.
bool GameObject::IsLive(const Behaviour* b) {
    return b && !b->IsDestroyRequested();
}

