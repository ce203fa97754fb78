#pragma once
// The rope that draws the stretched neck during a neck shot, when the settings allow it. The head
// controller shows it and drives its length while the antlers fly and stick.
#include "game/framework/update_manager.h"

namespace stagor {

class Rope;
class RopeCursor;

class DeerHook : public UpdateFromEx {
 public:
  static void Describe(Type<DeerHook>& type);

  void MeshShow();
  void MeshHide();
  void ChangeLength(float l) { hLength = l; }

  void OnStart() override;
  void UpdateMe() override;

  float hLength = 0;  // metres of rope to keep
  Ref<Rope> rope;
  Ref<RopeCursor> cursor;
  bool IsActive = false;
};

}  // namespace stagor
