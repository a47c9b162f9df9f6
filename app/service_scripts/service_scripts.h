#pragma once
// What QA scripts say to the ad and analytics services (docs/automation.md):
//   ads close | reward | fail-display     act on the full-screen ad on screen (exit 2 if none)
//   ads.initialized, ads.showing, ads.banner, ads.ready.FORMAT, ads.loads.FORMAT
//   analytics                             the events of this run, one line each

#include "app/script/script_language.h"

namespace app {

void addServiceCommands(ScriptCommands& commands);
void addServiceQueries(ScriptQueries& queries);

}  // namespace app
