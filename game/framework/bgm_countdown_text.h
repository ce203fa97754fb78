#pragma once
// Shows the enemy checker's music countdown on its object's text; removes itself when the scene has no
// checker.
#include "engine/ui/text.h"
#include "game/framework/update_manager.h"

namespace stagor {

class BGMVolumeTimeUI : public UpdateFromEx {
 public:
  void OnStart() override;
  void UpdateMe() override;

 private:
  Ref<ui::Text> _TEXT;
  bool started_ = false;
};

}  // namespace stagor
