#pragma once
// The dye colour strip of the paint phase: the colours the customer asked for first, in her order, then
// the other owned dyes, newest first. Picking a colour sets the bottle's colour; the first colour is
// preselected. The strip shows the level's controls once dye has been poured and hides them with itself.
// With the player's dye names on, each colour's name reads under its swatch.
#include <functional>
#include <vector>

#include "inventory/screens/ILevelControls.h"
#include "inventory/screens/SelectorStrip.h"
#include "inventory/screens/ToolButton.h"
#include "platform/core/Ease.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class FluidPaintTool;
class Level;
class PaintToolData;
class RectTransform;
class ScrollRect;

class ToolSelector : public Behaviour {
public:
    // Configuration.
    float ToolsAppearDuration = 0.35f;
    float ToolsDisappearDuration = 0.25f;
    Ease ToolAppearEase = Ease::OutBack;
    ::FluidPaintTool* PaintTool = nullptr;
    RectTransform* ToolsHolder = nullptr;
    ::ScrollRect* ScrollRect = nullptr;
    ILevelControls* Controls = nullptr;
    Template<ToolButton> ButtonTemplate = SelectorStrip::MakeToolButton;
    // The level being played (the level controller's).
    std::function<const Level*()> CurrentLevel;
    VoidEvent ToolSelected;

    // Run time.
    std::vector<const PaintToolData*> AvailableTools;
    std::vector<ToolButton*> ButtonsForAvailableTools;
    const PaintToolData* SelectedTool = nullptr;
    float ToolsInitialYPosition = 0;
    RectTransform* OwnRect = nullptr;
    bool AlphaOn = true;

    void Awake() override;
    void OnDestroy() override;

    Routine SetupTools();
    Routine ClearTools();
    void Reset();
    void ToggleOnOff(bool on);
    void ClearCurrentButtons();
    Routine SetTools(std::vector<const PaintToolData*> tools);
    void SelectTool(const PaintToolData* tool);
    // Shows or hides each button's dye name, as the player's option asks.
    void ShowNames();

    // The strip's colours: the required ones first (in request order, each once, owned or not), then the
    // rest of the owned ones in their order.
    static std::vector<const PaintToolData*> OrderTools(std::vector<const PaintToolData*> owned,
                                                        const std::vector<const PaintToolData*>& required);

private:
    Ref<::FluidPaintTool> paintToolRef_;
    int paintToken_ = 0;
    int optionsToken_ = 0;
    bool listeningToOptions_ = false;
};
