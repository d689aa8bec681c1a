#pragma once
// The SDK's own update panel, set up from the connector's version state: an update the player may
// put off (update and close buttons) or one it must take (a single update button, no way out).
#include <functional>
#include <string>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace VorbelGames::Server {

class RequireUpdatePanel : public platform::Component {
public:
    struct Parts {
        platform::Text* mainText = nullptr;
        platform::Text* subText = nullptr;
        platform::Button* updateButton = nullptr;
        platform::Text* updateButtonText = nullptr;
        platform::Button* onlyUpdateButton = nullptr;
        platform::Text* onlyUpdateButtonText = nullptr;
        platform::Button* closeButton = nullptr;
        platform::Text* closeButtonText = nullptr;
    };
    using Action = std::function<void()>;

    explicit RequireUpdatePanel(Parts parts) : _parts(std::move(parts)) {}

    // RequireForceUpdate: the force form; RequireUpdate: the require form; any other state only
    // writes "VersionState is not correct: <state>" to the platform log.
    void SetUpdatePanel(VorbelGames::VersionState versionState, const std::string& mainString,
                        const std::string& subString, Action updateButtonAction, Action closeButtonAction);
    // Update and close buttons. Actions add up: those of an earlier set-up stay on the buttons.
    void SetRequireUpdatePanel(const std::string& mainString, const std::string& subString,
                               Action updateButtonAction, Action closeButtonAction);
    // The single update button only.
    void SetForceUpdatePanel(const std::string& mainString, const std::string& subString,
                             Action updateButtonAction);
    // `updateString` captions both update buttons.
    void SetButtonString(const std::string& updateString, const std::string& closeString);
    void SetButtonString(const std::string& updateString, const std::string& onlyUpdateString,
                         const std::string& closeString);

    const Parts& parts() const { return _parts; }

private:
    void SetTexts(const std::string& mainString, const std::string& subString);

    Parts _parts;
};

}  // namespace VorbelGames::Server
