/*
 * Assembles the application around one project container and takes it apart again. The constructor
 * reads the authored settings, binds the services, attaches the installer, makes the connector,
 * the lobby and the notice display, and registers templates and scenes; Start then only loads the
 * first scene. Errors from the authored files collect in _settingsErrors without stopping the
 * build, while a missing asset folder throws. Scene factories reach the container through a weak
 * pointer, and the destructor withdraws callbacks before it destroys what they point to.
 */
#include "game/shell/app/ShellApplication.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "VorbelSDK.Runtime/Review/ReviewPanelViews.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Service/DeviceAppFacts.h"
#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "game/services/feedback/NoticeHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/app/AnalyticsHelper.h"
#include "game/shell/app/EntryPointLoader.h"
#include "game/shell/app/EntryPointPageController.h"
#include "game/shell/app/EntryPointSceneController.h"
#include "game/shell/app/GameWiring.h"
#include "game/shell/app/SceneContext.h"
#include "game/shell/popups/CrossPromotionPopupController.h"
#include "game/shell/popups/GameExitPopupController.h"
#include "game/shell/popups/MessagePopupController.h"
#include "game/shell/popups/PausePopupController.h"
#include "game/shell/popups/TournamentPopupController.h"
#include "game/shell/popups/TutorialPopupController.h"
#include "game/shell/title/TitlePageController.h"
#include "game/shell/title/TitleSceneController.h"
#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/DeviceFacts.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Resources.h"

namespace Tarnok {

using json = nlohmann::json;
using platform::DiContainer;

namespace {

// The returned shared pointer is a temporary in the callers' *Require(weak), so it keeps the
// container alive until the whole scene-building call has ended.
std::shared_ptr<DiContainer> Require(const std::weak_ptr<DiContainer>& weak) {
    auto container = weak.lock();
    if (!container)
        throw std::logic_error("ShellApplication: a shell scene loads after its application has gone");
    return container;
}

// The connector's authored switches: {"serverUrl", "isSandbox", "isAutoVersionCheck",
// "isAutoRequestCampaign", "secondsForVideoPromoPlay"}; members of the wrong type are errors.
void ApplyConnectorSettings(VorbelGames::ServerConnector& connector, const std::string& text,
                            const std::string& source, std::vector<std::string>& errors) {
    // Parsing runs with exceptions off: malformed text yields a discarded value, which becomes one
    // error and leaves the connector untouched.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(source + ": not a JSON object");
        return;
    }
    // Copies one member if its JSON type fits, converted to the type of the field it goes into.
    // For example "isSandbox": 1 is a number, not a boolean, so it adds an error and the field
    // keeps its value; a missing key keeps it silently.
    auto read = [&](const char* key, auto& into, auto isType) {
        if (!root.contains(key)) return;
        if (isType(root[key]))
            into = root[key].get<std::decay_t<decltype(into)>>();
        else
            errors.push_back(source + ": \"" + key + "\" has the wrong type");
    };
    auto isString = [](const json& v) { return v.is_string(); };
    auto isBool = [](const json& v) { return v.is_boolean(); };
    // Accepts whole and fractional numbers alike, so both 30 and 30.5 pass.
    auto isNumber = [](const json& v) { return v.is_number(); };
    read("serverUrl", connector.serverUrl, isString);
    read("isSandbox", connector.isSandbox, isBool);
    read("isAutoVersionCheck", connector.isAutoVersionCheck, isBool);
    read("isAutoRequestCampaign", connector.isAutoRequestCampaign, isBool);
    read("secondsForVideoPromoPlay", connector.secondsForVideoPromoPlay, isNumber);
}

BuildVersion PackagedVersion() {
    const VorbelGames::EasyBuildSettings& build = VorbelGames::EasyBuildSettings::Load();
    return {build.BundleVersion, build.BundleCode};
}

}  // namespace

ShellApplication::ShellApplication(ShellOptions options) : _options(std::move(options)) {
    // A folder given in the options wins. The platform's answer can be empty as well, which is why
    // the result is checked again below.
    const std::filesystem::path assetRoot =
        _options.assetRoot.empty() ? platform::Resources::AssetRoot() : _options.assetRoot;
    // Settings under an empty folder would be read from the working folder.
    if (assetRoot.empty()) throw std::runtime_error("ShellApplication: no asset folder was found");

    Installer::ProjectInstallerSettingsLoad settings =
        Installer::ProjectInstallerSettingsReader::LoadFolder(assetRoot);
    // The settings errors come first and later loaders append theirs: one bad log level and two
    // bad patterns make three entries, in that order.
    _settingsErrors = settings.errors;
    // Has to happen before Configure hands the settings to the installer, or the authored level
    // would be the one passed on.
    if (_options.runtimeLogLevel) settings.settings.runtimeLogLevel = *_options.runtimeLogLevel;
    Helper::MMVibrationPatternSet::LoadResult patterns =
        Helper::MMVibrationPatternSet::LoadFolder(assetRoot / settings.settings.vibrationPatterSet);
    _settingsErrors.insert(_settingsErrors.end(), patterns.errors.begin(), patterns.errors.end());

    // Every view is built in the device's language, the entry point's first caption included.
    Helper::LocalizeHelper::UseDeviceLanguage();

    // The navigator exists before the first scene change.
    Helper::NavigationHelper::SingleNavigation::Instance();

    _projectContainer = std::make_shared<DiContainer>();
    // The start-up, the match flow and the version are bound before the installer's binding hook
    // runs, so the container already holds them at that point. Each falls back to a default when
    // the options leave it out.
    _projectContainer->BindInstance<IServiceStartup>(
        _options.serviceStartup ? _options.serviceStartup : std::make_shared<VorbelServiceStartup>());
    _projectContainer->BindInstance<IMatchFlow>(_options.matchFlow ? _options.matchFlow
                                                                   : std::make_shared<SkillzMatchFlow>());
    // The packaged build record is loaded only when the options carry no version, since the
    // conditional evaluates just one side.
    _projectContainer->BindInstance<BuildVersion>(
        std::make_shared<BuildVersion>(_options.buildVersion ? *_options.buildVersion : PackagedVersion()));

    _projectContext = platform::Node::Create(PROJECT_CONTEXT);
    // The context must survive scene changes: the node owns the installer, and _installer is only
    // a plain pointer into it.
    platform::SceneManager::DontDestroyOnLoad(_projectContext);
    _installer = _projectContext->AddComponent<Installer::ProjectInstaller>();
    _installer->Configure(settings.settings, patterns.set);
    _installer->InstallBindings(_projectContainer);
    _installer->AddSpawnHook(GameWiring::WireSpawnedView);

    // The requests to the game server name this build ("cp-bid", "cp-ver") from the device's facts.
    if (platform::Device::IsInstalled())
        VorbelGames::ServerHelper::SetAppFacts(
            std::make_shared<VorbelGames::DeviceAppFacts>(platform::Device::CurrentShared()));
    // Follows SetAppFacts, so the build's facts are in place before a connector exists to make
    // requests.
    CreateConnector(assetRoot, _options.serverUrl);

    LobbyTournamentsLoad tournaments = LobbyTournaments::LoadFolder(assetRoot);
    _settingsErrors.insert(_settingsErrors.end(), tournaments.errors.begin(), tournaments.errors.end());
    _lobbyRoot = TournamentLobbyScreen::Create(std::move(tournaments.tournaments));
    platform::SceneManager::DontDestroyOnLoad(_lobbyRoot);
    // Borrowed from the node: the pointer is valid only as long as _lobbyRoot has not been
    // destroyed. The same goes for _notices and _noticeRoot.
    _lobby = _lobbyRoot->GetComponent<TournamentLobbyScreen>();
    if (_options.lobbySeeds) _lobby->SetSeedSource(_options.lobbySeeds);

    _noticeRoot = NoticeToast::Create();
    platform::SceneManager::DontDestroyOnLoad(_noticeRoot);
    _notices = _noticeRoot->GetComponent<NoticeToast>();
    // The presenter captures a plain pointer to the toast, so it must be withdrawn before
    // _noticeRoot goes; the destructor does so.
    Helper::NoticeHelper::SetPresenter(
        [notices = _notices](const std::string& text) { notices->Show(text); });

    RegisterTemplates();
    RegisterScenes(_projectContainer, _options.gameScene);
}

ShellApplication::~ShellApplication() {
    // The navigator outlives the application on its thread: it must not spawn through a gone installer.
    if (auto* navigation = Helper::NavigationHelper::SingleNavigation::TryInstance()) {
        navigation->SpawnAsync = nullptr;
        navigation->Despawn = nullptr;
    }
    // The connector goes while the HTTP client its requests use still exists; an _httpClient made
    // here is released later, with the members.
    _connector.reset();
    Helper::NoticeHelper::SetPresenter(nullptr);
    // The nodes are destroyed in the reverse of the order they were made, the project context
    // last. The IsDestroyed test skips a node that has already been destroyed elsewhere.
    if (_noticeRoot && !_noticeRoot->IsDestroyed()) _noticeRoot->DestroyImmediate();
    if (_lobbyRoot && !_lobbyRoot->IsDestroyed()) _lobbyRoot->DestroyImmediate();
    if (_projectContext && !_projectContext->IsDestroyed()) _projectContext->DestroyImmediate();
}

// Settles the server address in three steps, each later one filling or replacing the earlier: the
// settings file, then the serverUrl option, then FALLBACK_SERVER_URL if the address is still
// empty. An option therefore beats the file, and the fallback applies only when neither names a
// server. The HTTP client is made first, and only if the thread has none.
void ShellApplication::CreateConnector(const std::filesystem::path& assetRoot,
                                       const std::optional<std::string>& serverUrl) {
    // The connector's requests go through the loop's HTTP client; front ends may have made one.
    if (!platform::HttpClient::TryCurrent())
        _httpClient = std::make_unique<platform::HttpClient>(platform::MainLoop::Current());
    _connector = std::make_unique<VorbelGames::ServerConnector>();
    const std::filesystem::path file = assetRoot / SERVER_SETTINGS_FILE;
    // Kept apart from _settingsErrors so that the loop below logs only the connector's errors; the
    // earlier loaders' entries are in the member already. They are merged at the end.
    std::vector<std::string> errors;
    // Without a server named in the settings the game talks to no outside host: the connector's
    // built-in address is a public one, so this machine's takes its place, with one warning.
    _connector->serverUrl.clear();
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    if (text) ApplyConnectorSettings(*_connector, *text, file.string(), errors);
    for (const std::string& error : errors) platform::PlatformLog::Error("[ServerConnector] " + error);
    if (serverUrl) _connector->serverUrl = *serverUrl;
    if (_connector->serverUrl.empty()) {
        _connector->serverUrl = FALLBACK_SERVER_URL;
        // A file that was read but is not valid JSON also counts as naming no server: its parse
        // error is logged first, then this warning.
        const std::string why = text ? " names no game server" : " cannot be read";
        platform::PlatformLog::Warning("[ServerConnector] " + file.string() + why + "; the game server is " +
                                       FALLBACK_SERVER_URL + " on this machine");
        // Added after the logging loop on purpose of order: the warning above already tells the
        // log, and this entry only reaches SettingsErrors().
        if (!text) errors.push_back(file.string() + ": cannot be read");
    }
    _settingsErrors.insert(_settingsErrors.end(), errors.begin(), errors.end());
}

void ShellApplication::Start() {
    platform::SceneManager::LoadScene(FIRST_SCENE);
}

void ShellApplication::RegisterTemplates() {
    EntryPointPageController::RegisterTemplate();
    TitlePageController::RegisterTemplate();
    PausePopupController::RegisterTemplate();
    TutorialPopupController::RegisterTemplate();
    GameExitPopupController::RegisterTemplate();
    MessagePopupController::RegisterTemplate();
    TournamentPopupController::RegisterTemplate();
    Black::CrossPromotionPopupController::RegisterTemplate();
    GameWiring::RegisterTemplates();
    // Carried for the SDK's offer; nothing in this application opens them.
    VorbelGames::Server::RegisterReviewPanelTemplates();
}

void ShellApplication::RegisterScenes(std::shared_ptr<DiContainer> projectContainer,
                                      platform::SceneFactory gameScene) {
    using Helper::Scene;
    // The factories are handed to the scene manager, and a shared pointer in them would keep the
    // container alive after the application. With a weak one, Require can tell that it has gone.
    std::weak_ptr<DiContainer> weak = projectContainer;
    // This scene needs no container: its root carries only the loader and has no SceneContext, so
    // SceneContext::Of would throw for a component on it.
    platform::SceneManager::RegisterScene(FIRST_SCENE, [](platform::Scene& scene) {
        platform::NodePtr root = platform::Node::Create(FIRST_SCENE);
        root->AddComponent<VorbelGames::Navigation::EntryPointLoader>();
        scene.AddRootNode(root);
    });
    // The factory builds a new root and a new child container on every load, so bindings made
    // during an earlier visit to the scene do not carry over. The title scene works the same way.
    platform::SceneManager::RegisterScene(Helper::ToString(Scene::EntryPoint),
                                          [weak](platform::Scene& scene) {
                                              SceneContext::AddSceneRoot<EntryPointSceneController>(
                                                  scene, *Require(weak), Helper::ToString(Scene::EntryPoint));
                                          });
    platform::SceneManager::RegisterScene(Helper::ToString(Scene::Title), [weak](platform::Scene& scene) {
        SceneContext::AddSceneRoot<TitleSceneController>(scene, *Require(weak),
                                                         Helper::ToString(Scene::Title));
    });
    // The platform's screen shows while this scene is open: it holds nothing of its own.
    platform::SceneManager::RegisterScene(Helper::ToString(Scene::Blank), [](platform::Scene& scene) {
        scene.AddRootNode(platform::Node::Create(Helper::ToString(Scene::Blank)));
    });
    // A factory from the options replaces the game scene entirely and is given only the scene, so
    // it has to bring any container it needs.
    if (!gameScene)
        gameScene = [weak](platform::Scene& scene) { GameWiring::BuildGameScene(scene, *Require(weak)); };
    platform::SceneManager::RegisterScene(Helper::ToString(Scene::Game), std::move(gameScene));
}

}  // namespace Tarnok
