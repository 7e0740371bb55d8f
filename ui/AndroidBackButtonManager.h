#pragma once
// Routes the back key (Escape, Android's back button): the advertising SDK is asked first; when it does
// not take the press, the handlers are offered it by priority, highest first, until one takes it.
#include <vector>

#include "common/SingletonBehaviour.h"
#include "platform/core/Object.h"

class AndroidBackButtonHandler;

class AndroidBackButtonManager : public SingletonBehaviour<AndroidBackButtonManager> {
public:
    // Highest priority first; equal priorities in the order they subscribed.
    std::vector<Ref<AndroidBackButtonHandler>> Handlers;

    void Awake() override;
    void Update() override;

    void Subscribe(AndroidBackButtonHandler* handler);
    void Unsubscribe(AndroidBackButtonHandler* handler);
    // One back press, as if the key went down now.
    void OnBack();
};
