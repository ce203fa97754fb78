#pragma once
// The display services of the settings: the screen size within the 16:10 to 16:9 limits (the picture
// gets bars beyond them), the names of the resolution list's entries, and the game's four languages.
#include <array>
#include <string>
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

struct ScreenPick {
  int width = 0, height = 0;
  bool operator==(const ScreenPick&) const = default;
};

/// Placed in a scene, it limits the screen to the aspect limits once before its first frame.
class ScreenManager : public UpdateFromEx {
 public:
  static constexpr float kWidest = 1.7777778f, kNarrowest = 1.6f;

  void OnStart() override { Resize(); }

  /// The size Resize asks for: limited to the display when windowed, then to the aspect limits.
  static ScreenPick Limit(bool fullScreen, int width, int height, int displayWidth, int displayHeight);
  static void Resize();
  static void Resize(bool fullScreen, int width, int height);
  /// Whether the resolution list has an entry `index`.
  static bool Exists(int index);
  /// "W X H" of the entry, or of the current screen when there is none.
  static std::string ResolutionText(int index);
  /// The entry's size in the given mode; the display's own resolution when there is no entry.
  static void SetResolution(bool fullScreen, int index);
  /// Goes on to the next entry of the resolution list (the first after the last), windowed, and
  /// returns its index.
  static int SetNextResolution(bool fullScreen, int currentIndex);
  /// Full screen at the display's own resolution.
  static void ScreenInit();
  static void FullScreen(bool active);
};

/// The game's four languages; a behaviour so that scenes can hold it, its operations static.
class LanguageUtility : public Behaviour {
 public:
  static const std::vector<std::string>& LanguageList();
  /// Makes the language at `index` current; an index outside the list is refused with a warning.
  static void SetLanguage(int index);
  /// Makes the named language current when the texts have it; otherwise nothing changes.
  static void SetLanguage(const std::string& name);
};

namespace ui {
class Text;
}

/// Shows the screen size over the display's resolution.
class ScreenSizeUIText : public UpdateFromEx {
 public:
  static void Describe(Type<ScreenSizeUIText>& type);
  void UpdateMe() override;

 private:
  Ref<ui::Text> _TEXT;
};

/// Lowers the resolution in steps of a tenth of the display's width while the frame rate stays low.
class UpFps : public Behaviour {
 public:
  static void Describe(Type<UpFps>& type);

  float showTime = 1;
  int count = 0;
  float deltaTime = 0;
  std::vector<float> fpsList;
  std::array<int, 3> resolutionWidths{};
  int lowestFps = 50;

  /// 90, 80 and 70 % of the display's width.
  void InitSolutions();
  void SetResolution(int width);
  /// Counts one measured frame rate; five low ones in a row lower the resolution a step.
  void SetResolutionReduce(float fps);

  void OnStart() override;
  void OnFrame() override;
};

/// A slider that sets the camera's touch turn speed.
class ShuBiaoSpeed : public Behaviour {
 public:
  static void Describe(Type<ShuBiaoSpeed>& type);
  void OnStart() override;
};

}  // namespace stagor
