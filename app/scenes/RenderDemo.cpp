// render-demo: the rendering pipeline on show (the scene itself lives in platform/RenderDemo).
#include "platform/render/RenderDemo.h"
#include "app/AppRegistry.h"

static RegisterScene renderDemo("render-demo", "a lit cloth, a backdrop and particles",
                                [](World& world, const AppOptions&) { RenderDemo::Build(world); });
