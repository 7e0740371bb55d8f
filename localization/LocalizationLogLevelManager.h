#pragma once
// Sets one filter level on the loggers of the localization package's classes, so that they can be
// made quiet or verbose together. Applied on creation and after every edit of the level.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

class LocalizationLogLevelManager : public Behaviour {
public:
    LogType localizationFilter = LogType::Exception;

    void Awake() override { Apply(); }
    void OnValidate() { Apply(); }
    void Apply() const;
};
