#pragma once
// Base of everything that lives in the scene, and weak references that read as none once the object is gone.
#include <cstdint>
#include <memory>
#include <string>

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t GetInstanceID() const { return id_; }
    virtual const std::string& GetName() const = 0;
    // Set by Destroy; the object itself goes away at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    const std::shared_ptr<int>& Lifetime() const { return life_; }

protected:
    bool destroyRequested_ = false;

private:
    friend class World;
    std::shared_ptr<int> life_;
    uint64_t id_;
};

// A reference that becomes none when the referenced object is deleted (at the end of the frame in
// which it was destroyed). Use it for every field that points at another scene object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->Lifetime();
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<int> life_;
};

