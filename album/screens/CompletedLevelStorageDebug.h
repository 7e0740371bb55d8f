#pragma once
// A development view of the album storage: one row per stored shirt, newest first, with its outfit and
// tie identifiers and its three pictures (painted, wear snapshot, selfie) read from the data folder. Each
// picture is tinted blue while it loads and shows white once it is there. `--scene album-debug`.
#include <memory>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class StoredLevel;
class StoredTexture;
class UiImage;
class UiText;

// One row of the view.
class CompletedLevelTemplateDebug : public Behaviour {
public:
    UiText* Outfit = nullptr;
    UiText* Tie = nullptr;
    UiImage* Painted = nullptr;
    UiImage* Thumbsnail = nullptr;
    UiImage* Selfie = nullptr;

    // A plain row: the two identifiers over the three pictures side by side.
    static CompletedLevelTemplateDebug* Make(Transform* parent);
};

class CompletedLevelStorageDebug : public Behaviour {
public:
    Template<CompletedLevelTemplateDebug> ItemTemplate = CompletedLevelTemplateDebug::Make;

    void Start() override;

private:
    Routine ShowPicture(UiImage* image, std::shared_ptr<StoredLevel> level, StoredTexture* picture);
};
