/*
 * Checks how one instance of a service type becomes the current one and how components connect to
 * it, whichever side is enabled first. Registry counts its hooks and connects or disconnects the
 * Marker components in them, while Client keeps a count of live links on the service. The current
 * instance is reached statically, so the cases share it, and the last one expects none to be left.
 */
#include "common/service/Service.h"
#include "common/service/ServiceComponent.h"
#include "support/TestWorld.h"

using namespace Quillwerk::Common;

namespace {
// Has no behaviour; it is the type by which ConnectAll and DisconnectAll pick out the components.
class Marker {
public:
    virtual ~Marker() = default;
};

class Registry : public Service::Service<Registry> {
public:
    void OnServiceRegister() override {
        ++registered;
        // Reaches the clients that were enabled before the service and found no instance to
        // connect to.
        ConnectAll<Marker>();
    }
    void OnServiceUnregister() override {
        ++unregistered;
        // Client lowers links through Registry::Instance(), so this has to run while the instance
        // can still be reached.
        DisconnectAll<Marker>();
    }
    int registered = 0, unregistered = 0, links = 0;
};

// Counts its live registrations with the service, so doubled ones show.
class Client : public Service::ServiceComponent<Registry>, public Marker {
public:
    int connects = 0;

protected:
    void RegisterWithService() override {
        ++Registry::Instance()->links;
        ++connects;
    }
    void UnregisterFromService() override { --Registry::Instance()->links; }
};
}  // namespace

class ServiceRegistryTest : public TestWorld {};

TEST_F(ServiceRegistryTest, EitherEnableOrderConnectsOnce) {
    auto* early = Make<Client>("early");
    EXPECT_FALSE(early->IsConnected());
    auto* service = Make<Registry>("service");
    auto* late = Make<Client>("late");
    EXPECT_EQ(early->connects, 1);
    EXPECT_EQ(late->connects, 1);
    EXPECT_EQ(service->links, 2);
    EXPECT_TRUE(early->IsConnected() && late->IsConnected());

    late->Connect();  // already connected: disconnects first
    // A second registration without the disconnect would give 3.
    EXPECT_EQ(service->links, 2);

    service->SetEnabled(false);  // the service disconnects everyone
    EXPECT_EQ(service->links, 0);
    EXPECT_FALSE(early->IsConnected());
    EXPECT_FALSE(Registry::IsReady());
}

TEST_F(ServiceRegistryTest, SecondEnabledInstanceIsFoundByTheNextLookup) {
    auto* first = Make<Registry>("first");
    auto* second = Make<Registry>("second");
    EXPECT_TRUE(second->IsInstance());
    EXPECT_EQ(first->unregistered, 1);  // replaced by the later one

    second->SetEnabled(false);
    EXPECT_EQ(first->registered, 1);
    // The question does the work here: with no instance registered, IsReady looks for an enabled
    // one, so registered goes from 1 to 2 at this line and not when second was disabled.
    EXPECT_TRUE(Registry::IsReady());  // the lookup registers the first, still enabled
    EXPECT_TRUE(first->IsInstance());
    EXPECT_EQ(first->registered, 2);
}

TEST_F(ServiceRegistryTest, ReRegisterAndUnregisterGuards) {
    auto* active = Make<Registry>("active");
    auto* idle = Make<Registry>("idle");
    idle->SetEnabled(false);
    active->SetEnabled(false);
    active->SetEnabled(true);
    ASSERT_TRUE(active->IsInstance());
    // Taken after the switching above, which changes the count itself.
    int before = active->registered;

    idle->ReRegisterService();           // not ready: nothing
    Registry::UnregisterInstance(idle);  // not the registered one: nothing
    EXPECT_TRUE(active->IsInstance());
    EXPECT_EQ(active->registered, before);

    active->ReRegisterService();
    EXPECT_EQ(active->registered, before + 1);
    EXPECT_TRUE(active->IsInstance());

    // Registering the registered instance again is not skipped: it is told to unregister first.
    int unregistered = active->unregistered;
    Registry::RegisterInstance(active);
    EXPECT_EQ(active->unregistered, unregistered + 1);
    EXPECT_EQ(active->registered, before + 2);
}

TEST_F(ServiceRegistryTest, NoInstanceMeansNotReady) {
    EXPECT_FALSE(Registry::IsReady());
    // The object is made, named after the class and enabled in one call, so it is already
    // registered on return.
    Registry* made = Registry::CreateInstance();
    EXPECT_EQ(made->name(), "Registry");
    EXPECT_TRUE(made->IsInstance());
}
