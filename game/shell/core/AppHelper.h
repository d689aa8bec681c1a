#pragma once
// Application-wide settings of the start-up (run when the entry-point scene's transition has
// closed): the frame rate, the log for failures of tasks nobody awaits, the player's volumes and
// vibration switch, the data tables and the spawn pools; and the application's end.
#include "platform/ui/Node.h"

namespace Helper {

class AppHelper {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* LOG_CATEGORY = "AppHelper";

    static void Initialize();
    // The data tables, then the spawn pools once every template the pool table names is there.
    static void InitializeSpawnPools();
    // Ends the application: the main loop stops after this frame.
    static void Quit();
    static void Destroy(platform::Node& node) { node.Destroy(); }

    // The frame rate the front end should pace the loop to; 0 (the front end's own choice) until
    // Initialize has run.
    static int TargetFrameRate();
};

}  // namespace Helper
