// Start-up step: the authored content. A bad data file stops start-up with one message naming the file,
// the JSON path and the bad value.
#include "app/AppRegistry.h"
#include "content/ContentError.h"
#include "content/GameContent.h"

static RegisterStartupStep content(40, "content", [](const AppOptions&, std::string* error) {
    try {
        GameContent::SetCurrent(GameContent::Load(TemplateRegistry::StandIns()));
    } catch (const ContentError& e) {
        *error = e.what();
        return false;
    }
    return true;
});
