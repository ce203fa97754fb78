#pragma once
// Assets are shared, immutable-by-convention resources loaded by path: models, meshes, materials,
// clips, data assets. Loaders are registered per asset type; loading the same path twice gives the
// same object.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace stagor {

class Asset {
 public:
  virtual ~Asset() = default;
  /// The content path it was loaded from, e.g. "models/deer.glb"; empty for assets made at run time.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;

  /// Registers how to load assets of type T. The loader throws or returns nullptr on failure.
  template <class T>
  static void RegisterLoader(Loader loader) {
    RegisterLoader(std::type_index(typeid(T)), std::move(loader));
  }
  static void RegisterLoader(std::type_index type, Loader loader);

  /// Loads (or finds in the cache) the asset of type T at `path`. Logs an error and gives nullptr when
  /// it cannot be loaded.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
  }
  static std::shared_ptr<Asset> Load(std::type_index type, const std::string& path);
  /// Like Load, but throws ContentError with the reason instead of logging.
  static std::shared_ptr<Asset> LoadOrThrow(std::type_index type, const std::string& path);
  static bool HasLoader(std::type_index type);
  /// Forgets assets that nothing outside the cache holds any more.
  static void ReleaseUnused();
  static void Clear();
};

}  // namespace stagor
