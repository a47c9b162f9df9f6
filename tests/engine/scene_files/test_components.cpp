/*
 * Gives the test components their field names for loading and SoleSurvivor its rule of one live
 * instance. Each RAMPAGE_COMPONENT block pairs a name with a member, and the tests then read those
 * members after a load.
 */
#include "tests/engine/scene_files/test_components.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace scene_files_test {

engine::Handle<SoleSurvivor> SoleSurvivor::instance;

void SoleSurvivor::onCreate() {
  // Copied before the duplicate check, so even a copy about to be removed records the label it had
  // on creation.
  labelSeenAtCreate = label;
  // An empty handle means the place is free, and this component then takes it below.
  if (instance && instance.get() != this) {
    scene().remove(object());
    return;
  }
  instance.reset(this);
}

}  // namespace scene_files_test

using scene_files_test::FieldProbe;
using scene_files_test::SoleSurvivor;
using scene_files_test::Spinner;

RAMPAGE_COMPONENT(FieldProbe) {
  d.field("flag", &FieldProbe::flag);
  d.field("count", &FieldProbe::count);
  d.field("speed", &FieldProbe::speed);
  d.field("label", &FieldProbe::label);
  d.field("size", &FieldProbe::size);
  d.field("offset", &FieldProbe::offset);
  d.field("color", &FieldProbe::color);
  d.field("target", &FieldProbe::target);
  d.field("peer", &FieldProbe::peer);
  d.field("counts", &FieldProbe::counts);
  d.field("weights", &FieldProbe::weights);
  d.field("words", &FieldProbe::words);
  d.field("points", &FieldProbe::points);
  d.field("targets", &FieldProbe::targets);
  d.field("peers", &FieldProbe::peers);
}

RAMPAGE_COMPONENT(Spinner) {
  d.field("rate", &Spinner::rate);
  d.field("pivot", &Spinner::pivot);
}

RAMPAGE_COMPONENT(SoleSurvivor) { d.field("label", &SoleSurvivor::label); }
