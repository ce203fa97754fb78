#pragma once
// The wormhole sample: a tunnel whose bands turn and run on real time, a portal that throws what rolls
// into it out of its far side and swaps the sky for the world seen through the tunnel, and a spiral that
// pulses to what the listener hears.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/render/cube_map.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/render/spiral_mesh.h"
#include "game/framework/update_manager.h"

namespace stagor {

/// Throws what strikes it out of its other side, a little farther off, and swaps the sky's "_Tex" with
/// the "_Exit" of the tunnel's material, so that the world through the tunnel becomes the sky.
class WormholeDemo : public Behaviour {
 public:
  static void Describe(Type<WormholeDemo>& type);
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;

  float fudge = 0.1f;  // beyond the mirrored place, as a share of the distance
  Ref<MeshRenderer> wormhole;
  AssetRef<MaterialAsset> SkyboxA, SkyboxB;  // the two skies, for the scene's author
  AssetRef<CubeMapAsset> CubemapA, CubemapB;
  /// How many times the skies were swapped.
  int swaps = 0;
};

/// Scrolls the tunnel's bands on real time and plays the tunnel's writhing at `tunnelMeshAnimSpeed`.
class Wormhole : public UpdateFromEx {
 public:
  static void Describe(Type<Wormhole>& type);
  void OnStart() override;
  void UpdateMe() override;

  float tunnelTextureTwist = -0.1f;  // turns of the bands per second
  float tunnelTextureSpeed = -1;     // runs of the bands per second
  float tunnelMeshAnimSpeed = 1;
  Ref<SceneObject> tunnel;
  Ref<MeshRenderer> _myRenderer;
  bool scroll = true;  // kept for the scene's author
};

/// Drives its spiral's three sines by one bin of the listener's spectrum: each follows its start value
/// scaled by that bin's loudness, with a first-order lag.
class uSpectrumData : public Behaviour {
 public:
  static void Describe(Type<uSpectrumData>& type);
  void OnStart() override;
  void OnFrame() override;

  float growSpeed = 10;
  bool useFrequency = true;
  float growFrequency = 5;
  float growFrequencySpeed = 5;
  int channel = 1;
  int numSamples = 256;
  int freq = 2;  // the bin used; kept within the bins
  Ref<AudioListener> _audio;
  Ref<SpiralMesh> _spiral;
  float multiBuffer = 0, heightBuffer = 0, depthBuffer = 0;
  /// The bin's loudness this frame.
  float level = 0;

 private:
  std::vector<float> bins_;
};

}  // namespace stagor
