/*
 * Asks the navigator for a faded change to whichever scene entryPointScene holds when Start runs.
 */
#include "game/shell/app/EntryPointLoader.h"

#include "game/services/navigation/NavigationHelper.h"

namespace VorbelGames::Navigation {

void EntryPointLoader::Start() {
    Helper::NavigationHelper::ChangeScene(entryPointScene, nullptr, TransitionType::Fade);
}

}  // namespace VorbelGames::Navigation
