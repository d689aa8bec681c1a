/*
 * Builds the splash page and drives the start-up from it. Inject supplies the service start-up,
 * and the end of the page's transition sets off a chain of coroutines: server address, services, a
 * short wait, then the change to the title. Each step is awaited before the next, so the title is
 * not requested until the services have started or failed to.
 */
#include "game/shell/app/EntryPointPageController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/core/Awaitables.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using platform::Task;
using VorbelGames::Logging::Log;

platform::NodePtr EntryPointPageController::CreateView() {
    platform::NodePtr root = platform::Node::Create("EntryPointPage");
    AddFullImage(*root, "Background", "Ui/Title/bg");
    AddImage(*root, "Logo", "Ui/Title/logo", 540, 760, 820, 420);
    AddImage(*root, "Glow", "Ui/Common/glow", 540, 1420, 160, 160, platform::Color{1, 0.9f, 0.5f, 0.8f});
    AddText(*root, "Text_Loading", Helper::LocalizeHelper::FromUI("Loading"), 540, 1560, 700, 80,
            {46, Palette::WHITE, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    root->AddComponent<EntryPointPageController>();
    return root;
}

void EntryPointPageController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void EntryPointPageController::Inject(platform::DiContainer& container) {
    _services = container.TryResolve<Tarnok::IServiceStartup>();
    if (!_services)
        throw std::logic_error("EntryPointPageController: the container binds no IServiceStartup");
}

Task<void> EntryPointPageController::OnTransitionCompleteAsync() {
    // The page is released when the title opens below; this routine runs to its end regardless.
    platform::NodePtr keep = GetNodePtr();
    if (!_services) throw std::logic_error("EntryPointPageController: spawned without injection");
    std::shared_ptr<Tarnok::IServiceStartup> services = _services;
    // Tasks are held in named locals: g++ 12 mishandles non-trivial temporaries in a co_await.
    Task<void> initialize = InitializeAsync(services);
    co_await initialize;
    // The wait comes on top of the start-up time: services that take 2 seconds put the title
    // request at about 2.5.
    co_await platform::Delay(TITLE_DELAY_SECONDS);
    Task<void> toTitle = Helper::NavigationHelper::ChangeSceneAsync(
        Helper::Scene::Title, nullptr, VorbelGames::Navigation::TransitionType::Fade);
    co_await toTitle;
}

// The pointer is taken by value so that the coroutine's frame owns a share of the services across
// its suspensions.
Task<void> EntryPointPageController::InitializeAsync(std::shared_ptr<Tarnok::IServiceStartup> services) {
    Log::Verbose(LOG_CATEGORY, "InitializeAsync");
    // The address is set before the services start; without a connector this step is skipped and
    // the start-up continues.
    if (auto* connector = VorbelGames::ServerConnector::Instance())
        VorbelGames::ServerHelper::SetUrl(connector->serverUrl);
    Task<void> start = InitializeVorbelServiceAsync(std::move(services));
    co_await start;
}

Task<void> EntryPointPageController::InitializeVorbelServiceAsync(
    std::shared_ptr<Tarnok::IServiceStartup> services) {
    services->SetupService();
    // The guard covers InitializeAsync alone. An exception from SetupService or AppLaunch passes
    // on to the caller, and the title is then not opened.
    try {
        Task<void> start = services->InitializeAsync();
        co_await start;
    } catch (...) {
        // The start-up reports its own failure; the application goes on without the services.
    }
    // Reached after a failed start as well, so a launch is reported either way.
    services->AppLaunch();
}
