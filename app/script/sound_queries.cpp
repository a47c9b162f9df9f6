// What the player would have heard, from the mixer's record of every sound played.
#include "app/script/standard_language.h"

#include "engine/audio/audio_mixer.h"

namespace app {

void addSoundQueries(ScriptQueries& queries) {
  // The loudest any play of CLIP reached the listener (0..1): 0 when it played out of
  // earshot, under the pause or with the listener off; absent when it never played.
  queries.add({"sound", ScriptQuery::Form::Dotted, "sound.CLIP", [](ScriptContext& script, std::string_view clip) {
                 const auto& mixer = script.runtime.service<engine::AudioMixer>();
                 return mixer.playCount(clip) == 0 ? Json(nullptr) : Json(mixer.loudestHeard(clip));
               }});
}

}  // namespace app
