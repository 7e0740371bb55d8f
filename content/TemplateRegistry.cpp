/*
 * Fills a fresh registry by handing it to each template group in turn, then returns it by value.
 */
#include "content/TemplateRegistry.h"

#include "content/BottleTemplates.h"
#include "content/BasinTemplates.h"
#include "content/CustomerTemplates.h"
#include "content/ShirtTemplates.h"

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    ShirtTemplates::Register(r);
    CustomerTemplates::AddAll(r);
    BasinTemplates::Register(r);
    BottleTemplates::Register(r);
    return r;
}
