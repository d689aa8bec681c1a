#pragma once
// The entry-point scene's page: a splash while the service SDK starts. When its transition has
// completed it points the server helper at the connector's server, starts the services (a failure
// does not stop the start-up), logs the launch, waits half a second and opens the title.
#include <memory>

#include "game/shell/core/IInjectable.h"
#include "game/shell/core/ShellServices.h"
#include "vorbel.navigation.runtime/PageController.h"

class EntryPointPageController : public VorbelGames::Navigation::PageController, public Tarnok::IInjectable {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/EntryPointPage";
    static constexpr const char* LOG_CATEGORY = "EntryPointPageController";
    static constexpr double TITLE_DELAY_SECONDS = 0.5;

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    void Inject(platform::DiContainer& container) override;

    static platform::Task<void> InitializeAsync(std::shared_ptr<Tarnok::IServiceStartup> services);
    static platform::Task<void> InitializeVorbelServiceAsync(
        std::shared_ptr<Tarnok::IServiceStartup> services);

protected:
    platform::Task<void> OnTransitionCompleteAsync() override;

private:
    std::shared_ptr<Tarnok::IServiceStartup> _services;
};
