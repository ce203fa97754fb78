#pragma once
// The player's feature switches, a data asset (content/data/stagor_setting.json).
#include "engine/core/data_asset.h"
#include "engine/core/type.h"

namespace stagor {

class STAGORSettingScriptable : public DataAsset {
 public:
  static void Describe(Type<STAGORSettingScriptable>& type) {
    type.Field("IsDebug", &STAGORSettingScriptable::IsDebug)
        .Field("IsPuppetOn", &STAGORSettingScriptable::IsPuppetOn)
        .Field("IsLassoOn", &STAGORSettingScriptable::IsLassoOn)
        .Field("UIActive", &STAGORSettingScriptable::UIActive)
        .Field("NoDamage", &STAGORSettingScriptable::NoDamage)
        .Field("MaxPower", &STAGORSettingScriptable::MaxPower);
  }

  bool IsDebug = false;     // lets the sample scenes' test behaviour run
  bool IsPuppetOn = false;  // the head may change the puppet's mapping weight
  bool IsLassoOn = false;   // the rope neck exists and shows
  bool UIActive = true;     // the HUD's canvas starts enabled
  bool NoDamage = false;    // copied into the hub before its first frame
  bool MaxPower = false;    // likewise
};

}  // namespace stagor
