#pragma once
// The commands and queries every script has. Each group lives in its own file; a later
// feature adds its own group the same way (see script_language.h).

#include "app/script/script_language.h"

namespace app {

/// load, wait, frames
void addSceneCommands(ScriptCommands& commands);
/// state, store
void addSavedStateCommands(ScriptCommands& commands);
/// call, set, click, move
void addObjectCommands(ScriptCommands& commands);
/// setting
void addSettingsCommands(ScriptCommands& commands);
/// key, axis
void addInputCommands(ScriptCommands& commands);
/// expect, print, dump
void addCheckCommands(ScriptCommands& commands);
/// scene, frame, time, quit, log, active, text, texts, animator, position, state., store., and COMPONENT.FIELD
void addStandardQueries(ScriptQueries& queries);
/// sound.CLIP
void addSoundQueries(ScriptQueries& queries);
/// timeScale, sleepTimeout, orientation
void addDeviceQueries(ScriptQueries& queries);

/// Every group above.
ScriptLanguage standardScriptLanguage();

}  // namespace app
