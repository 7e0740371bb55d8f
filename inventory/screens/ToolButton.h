#pragma once
// A button of the dye colour selector; its icon is tinted with the colour.
#include "inventory/screens/SelectorButton.h"

class ToolButton : public SelectorButton {};
