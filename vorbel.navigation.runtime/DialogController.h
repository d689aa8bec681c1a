#pragma once
// A plain view with nothing of its own.
#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class DialogController : public ViewController {};

}  // namespace VorbelGames::Navigation
