/*
 * Rolls random numbers at start to decide which objects stay active, and swaps a cow for its beef
 * on request. Objects are switched with SetActive and never destroyed here.
 */
#include "game/world/scene_helpers/scene_variety.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderers.h"

namespace stagor {

namespace {
constexpr int kPercent = 100;
}

void RandomActiveChildren::Describe(Type<RandomActiveChildren>& type) {
  type.Field("percent", &RandomActiveChildren::percent)
      .Method("InactiveChildren", &RandomActiveChildren::InactiveChildren);
}

// Every direct child gets its own roll from 0 to 99, so the number hidden varies. With i = 30,
// rolls 0 to 29 hide a child; 0 hides none and 100 hides all.
void RandomActiveChildren::InactiveChildren(int i) {
  Transform& self = GetTransform();
  for (size_t c = 0; c < self.ChildCount(); ++c)
    if (Random::Range(0, kPercent) < i) self.Child(c)->Owner().SetActive(false);
}

void RandomAppearance::Describe(Type<RandomAppearance>& type) {
  type.Field("percent", &RandomAppearance::percent);
}

void RandomAppearance::OnStart() {
  int r = Random::Range(0, kPercent);
  Owner().SetActive(percent >= float(r));
}

void RandomSkinnedMesh::Describe(Type<RandomSkinnedMesh>& type) {
  type.Field("Skins", &RandomSkinnedMesh::Skins);
}

void RandomSkinnedMesh::OnStart() {
  if (Skins.empty()) return;
  int chosen = Random::Range(0, int(Skins.size()));
  for (const Ref<SkinnedMeshRenderer>& skin : Skins)
    if (Alive(skin)) skin->Owner().SetActive(false);
  // Activation comes after the hiding loop, so a skin listed twice still ends up shown.
  if (Alive(Skins[size_t(chosen)])) Skins[size_t(chosen)]->Owner().SetActive(true);
}

void BeBeef::Describe(Type<BeBeef>& type) {
  type.Field("cow", &BeBeef::cow).Field("beef", &BeBeef::beef).Method("LetsBeBeef", &BeBeef::LetsBeBeef);
}

void BeBeef::LetsBeBeef() {
  if (Alive(beef)) {
    beef->SetActive(true);
    // Detached so that switching off the cow can't hide beef parented under it.
    beef->GetTransform().SetParent(nullptr);
  }
  if (Alive(cow)) cow->SetActive(false);
}

}  // namespace stagor
