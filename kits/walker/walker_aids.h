#pragma once
// Two aids for walkers.
//
// FocusGrabber marks the walker that the player steers: at most one marker holds the focus, and a marker
// whose flag becomes set takes it from the one that held it before.
//
//   {"type": "FocusGrabber", "focus": true}
//
// HitScanner casts a ray each fixed step from its transform along its +z, up to `detectionDistance`,
// skipping triggers, the objects in `ignore` (and their children) and, unless `hitBackFaces`, surfaces
// that face away from the ray; it stores the nearest hit. A ray that hits nothing clears `found` but keeps
// the stored hit, so that a weapon can still fire at what it last saw.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class FocusGrabber : public Behaviour {
 public:
  static void Describe(Type<FocusGrabber>& type);
  void OnStart() override;
  void OnFrame() override;

  bool focus = false;

  /// The flag, after settling who holds the focus.
  bool HasFocus();
  /// The marker that holds the focus, or none.
  static FocusGrabber* Holder();

 private:
  void Settle();
  bool held_ = false;
};

/// The stored hit of a scanner.
struct ScanHit {
  static void Describe(Type<ScanHit>& type);
  Ref<SceneObject> object;
  Vec3 point{0}, normal{0};
  float distance = 0;
};

class HitScanner : public Behaviour {
 public:
  static void Describe(Type<HitScanner>& type);
  void OnFixedStep() override;

  float detectionDistance = 300;
  std::vector<Ref<SceneObject>> ignore;
  bool hitBackFaces = false;
  bool found = false;
  ScanHit hit;

  /// One cast now: what each fixed step does.
  void Scan();
  /// The stored hit's object, or none when there is none or it is gone.
  SceneObject* HitObject() const;
};

}  // namespace stagor
