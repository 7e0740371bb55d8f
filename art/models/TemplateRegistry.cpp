/*
 * Fills a local registry by handing it to the shirt, customer, basin and bottle builders in turn,
 * then returns it.
 */
#include "art/models/TemplateRegistry.h"

#include "art/models/BottleTemplates.h"
#include "art/models/BasinTemplates.h"
#include "art/models/CustomerTemplates.h"
#include "art/models/ShirtTemplates.h"

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    ShirtTemplates::Register(r);
    CustomerTemplates::AddAll(r);
    BasinTemplates::Register(r);
    BottleTemplates::Register(r);
    return r;
}
