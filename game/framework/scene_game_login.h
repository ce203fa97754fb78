#pragma once
// The title scene's controller: clears the run's watched weapon ads, starts the connectivity probe on the
// run's first visit, fetches the configured promotional picture into a cache file, asks for the title's
// ads, and holds the handlers of the title's buttons. In unattended runs it presses start itself.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/image.h"

namespace stagor {

class SceneObject;

class SceneGameLogin : public Behaviour {
 public:
  static void Describe(Type<SceneGameLogin>& type);
  static inline Ref<SceneGameLogin> ins;
  static inline bool has_init = false;
  static constexpr const char* kCachePrefix = "cache_new_game_";
  static constexpr int kAdEveryFrames = 60;
  /// The promotional picture's limits: its download in bytes, its size in pixels (checked before it is
  /// decoded), and the longest cache file name the file system holds (with the ".tmp" of its writing).
  static constexpr size_t kMaxPictureBytes = size_t(4) << 20;
  static constexpr size_t kMaxPicturePixels = size_t(2048) * 2048;
  static constexpr size_t kMaxFileName = 255, kTempSuffixBytes = 4;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void CheckNewGameStatus();
  /// Creates the resource template "_Managers" once it is loaded, and marks the login as initialised.
  /// Scenes may start it; nothing in the start-up does.
  Routine Load();
  static constexpr const char* kManagersTemplate = "_Managers";
  void OnClickNewGame();
  void OnClickPlayerStep1_Go();
  void OnClickOffLineMode() { OnClickPlayerStep1_Go(); }
  void OnClickPlayerStep2_Back();
  // Handlers of the title's buttons that have nothing to do in this game: it has one mode, its settings
  // open from their own binding and it has no weapon choice before the city.
  void OnClickOnLineMode() {}
  void OnClickPlayerStep1_Setting() {}
  void OnClickWeaponSelectPanelGo() {}
  void OnClickWeaponSelectPanelBack() {}
  void SetAllActive(bool) {}
  void SetOneActive(bool, int) {}
  /// The data folder, ending in "/".
  static std::string GetWriteablePath();
  /// The cache file for a picture address: the data folder + prefix + the address's last segment.
  static std::string CachePath(const std::string& url);
  /// The decoded promotional picture, once fetched.
  const std::optional<Image>& PromotionImage() const { return picture_; }

  Ref<SceneObject> ui;
  Ref<SceneObject> inputCanvas;  // not used

 private:
  Routine AsyncLoadImage();
  bool has_playad = false;
  std::optional<Image> picture_;
};

}  // namespace stagor
