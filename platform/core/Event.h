#pragma once
// Observer lists: listeners are called synchronously, in the order they were added.
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token AddListener(Listener fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void RemoveListener(Token token) {
        for (auto& l : listeners_)
            if (l.token == token) l.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        if (depth_ == 0) listeners_.clear();
    }
    // Listeners added while invoking are called from the next invocation on; removed ones are skipped.
    void Invoke(Args... args) {
        ++depth_;
        size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].fn) {
                auto fn = listeners_[i].fn;  // a listener may remove itself
                fn(args...);
            }
        }
        if (--depth_ == 0) Compact();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (l.fn) ++n;
        return n;
    }

private:
    struct Entry {
        Token token;
        Listener fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> listeners_;
    Token next_ = 1;
    int depth_ = 0;
};

using VoidEvent = Event<>;
using IntEvent = Event<int>;
using StringEvent = Event<std::string>;
using BoolEvent = Event<bool>;
