#include "content/TemplateRegistry.h"

#include "content/BasinTemplates.h"
#include "content/CustomerTemplates.h"
#include "content/ShirtTemplates.h"

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    ShirtTemplates::Register(r);
    CustomerTemplates::AddAll(r);
    BasinTemplates::Register(r);
    // Bottle tools are known by id; their models come with the tools.
    for (const char* bottle :
         {"tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall", "tool_bottle_star"})
        r.AddBottle(bottle, {});
    return r;
}
