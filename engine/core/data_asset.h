#pragma once
// Data assets: described records kept in JSON files under content/ and loaded by path, like any asset.
#include "engine/core/asset.h"
#include "engine/core/object.h"

namespace stagor {

class DataAsset : public Object, public Asset {
 public:
  const TypeInfo* GetType() const override { return type_; }

  /// Registers the JSON loader for a data asset type (done by Types::Register).
  static void RegisterLoader(const TypeInfo& type);

 private:
  const TypeInfo* type_ = nullptr;
};

}  // namespace stagor
