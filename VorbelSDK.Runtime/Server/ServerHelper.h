#pragma once
// The game server's base URL, its endpoint URLs, the identification headers every request to it
// carries, and the server's redirection links. One state per thread (one application per thread).
#include <memory>
#include <string>
#include <string_view>

#include "VorbelSDK.Runtime/Server/AppFacts.h"
#include "platform/net/HttpRequest.h"

namespace VorbelGames {

class ServerHelper {
public:
    // Settings. The front ends replace the base URL with `--server URL`.
    static constexpr const char* DEFAULT_URL = "https://api.vorbelgames.com:8443";
    static constexpr const char* COMPANY_PAGE = "https://www.vorbelgames.com";
    static constexpr const char* GOOGLE_PLAY_DEVELOPER_PAGE =
        "https://play.google.com/store/apps/developer?id=VorbelGames";
    static constexpr const char* APP_STORE_DEVELOPER_PAGE = "https://apps.apple.com/developer/vorbelgames";

    // The base URL, without a trailing slash.
    static const std::string& Url();
    static void SetUrl(std::string url);
    // Url + "/" + api; callers pass paths without a leading slash.
    static std::string GetUrl(std::string_view api);

    // "Content-Type", "cp-bid", "cp-pfm", "cp-ver".
    static void FillHeader(platform::HttpRequest& request);
    // "Content-Type", "cp-stt", "cp-bid", "cp-pfm", "cp-ver", "cp-env", "cp-mkt".
    static void FillHeaderWithEnv(platform::HttpRequest& request, bool isSandbox);

    static std::string GetPlatform() { return "2"; }
    static std::string GetMarket() { return "gp"; }

    // GetUrl("CP/Gateway?st=1&bundleID=" + bundleId), the identifier as given.
    static std::string GetRedirectionLink(std::string_view bundleId);
    static std::string GetRedirectionLinkThisApp();
    static void OpenRedirectionLink(std::string_view bundleId);
    static void OpenRedirectionLinkThisApp();
    static void OpenCompanyLink();

    // Where the application facts come from (default: DefaultAppFacts).
    static IAppFacts& AppFacts();
    static void SetAppFacts(std::shared_ptr<IAppFacts> facts);

    // A time-out for every request to the game server, in seconds; 0 (the default) sets none.
    static double RequestTimeoutSeconds();
    static void SetRequestTimeoutSeconds(double seconds);
};

}  // namespace VorbelGames
