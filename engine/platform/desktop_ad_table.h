#pragma once
// What the desktop's stand-in networks know of each ad: the platform bridge class that serves it, the calls
// that load, query, show and close it, and the callbacks by which it answers the object that asked. Ads
// that share a cache on their network share a group; a show answers the group's last loader.
#include <vector>

namespace stagor {

enum class StandInKind { Video, Interstitial, Banner, Native, Splash };

struct StandInAd {
  const char* bridge;
  StandInKind kind;
  const char* group;
  const char* receiver;  // the object that hears the callbacks; of a list, the first that is present
  const char* loadCall;
  const char* cacheCall;  // empty: asked through another row of the group
  const char* showCall;   // empty: shows itself once loaded
  const char* closeCall;  // empty: none
  bool answersShow;       // the show call answers whether it showed
  // Callbacks; empty where the network has none. A skip is sent only where it counts as no completion.
  const char* loaded;
  const char* shown;
  const char* afterShown;  // right after the show (a network that reports a shown ad as done)
  const char* completed;
  const char* closed;
  const char* skipped;
  const char* showFailed;  // takes a text
};

const std::vector<StandInAd>& StandInAds();

}  // namespace stagor
