#pragma once
// Marks an object that only serves while editing: the running game deactivates it on creation.
#include "platform/core/Scene.h"

class EnabledOnlyInEditor : public Behaviour {
public:
    void Awake() override { gameObject()->SetActive(false); }
};
