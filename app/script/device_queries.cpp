// What the game has asked of the clock and the device: the time scale (0 while paused),
// the screen's sleep time-out and its orientation. Nothing of these shows on the screen, so
// a script reads them here.
#include "app/script/standard_language.h"

#include "engine/app_services/app_services.h"

namespace app {

void addDeviceQueries(ScriptQueries& queries) {
  using Form = ScriptQuery::Form;
  queries.add({"timeScale", Form::Word, "timeScale",
               [](ScriptContext& script, auto) { return Json(script.runtime.clock().timeScale()); }});
  // -1: the screen never sleeps; -2: the device's own setting (before the game asks).
  queries.add({"sleepTimeout", Form::Word, "sleepTimeout", [](ScriptContext& script, auto) {
                 return Json(script.runtime.service<engine::AppServices>().sleepTimeout());
               }});
  queries.add({"orientation", Form::Word, "orientation", [](ScriptContext& script, auto) {
                 return Json(engine::orientationName(script.runtime.service<engine::AppServices>().orientation()));
               }});
}

}  // namespace app
