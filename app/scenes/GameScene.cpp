// The game itself. Until the level scene is assembled it is an empty world that runs its frames.
#include "app/AppRegistry.h"

static RegisterScene game("game", "the workshop (default)", [](World&, const AppOptions&) {});
