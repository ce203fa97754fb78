// Descriptions registered in any order: a folder may register a type before the folder of its base.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/content.h"
#include "engine/core/registration.h"

namespace stagor::testing {
namespace {

// Checks that the registry ties a type to its base however the two are ordered. One pair of small
// components is registered derived first and then read through. The other leaves the base out
// until CheckBases has reported it. The registry is shared by the whole process, so each
// registration is guarded by a Find.
class OrderBase : public Behaviour {
 public:
  static void Describe(Type<OrderBase>& type) { type.Field("baseSpeed", &OrderBase::baseSpeed); }
  float baseSpeed = 1;
};

class OrderDerived : public OrderBase {
 public:
  static void Describe(Type<OrderDerived>& type) {
    type.Extends<OrderBase>().Field("ownSpeed", &OrderDerived::ownSpeed);
  }
  float ownSpeed = 2;
};

class LateBase : public Behaviour {
 public:
  static void Describe(Type<LateBase>&) {}
};

class EarlyChild : public LateBase {
 public:
  static void Describe(Type<EarlyChild>& type) { type.Extends<LateBase>(); }
};

TEST(TypeRegistry, ADerivedTypeRegisteredBeforeItsBaseKeepsTheBaseFields) {
  // The derived type goes in while its base is still unknown, so the link that Extends asks for
  // has to be made later.
  if (!Types::Find("Test.OrderDerived")) Types::Register<OrderDerived>("Test.OrderDerived");
  if (!Types::Find("Test.OrderBase")) Types::Register<OrderBase>("Test.OrderBase");
  const TypeInfo* derived = Types::Find("Test.OrderDerived");
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->Base(), Types::Find("Test.OrderBase"));
  EXPECT_NE(derived->FindField("baseSpeed"), nullptr);
  std::vector<std::string> names;
  derived->ForEachField([&](const TypeInfo&, const FieldInfo& field) { names.push_back(field.name); });
  // The walk gives the base's fields before the type's own; comparing whole lists also catches a
  // field listed twice.
  EXPECT_EQ(names, (std::vector<std::string>{"baseSpeed", "ownSpeed"}));
  EXPECT_NO_THROW(Types::CheckBases());
}

TEST(TypeRegistry, ABaseThatIsNeverRegisteredFailsNamingBothTypes) {
  if (!Types::Find("Test.EarlyChild")) Types::Register<EarlyChild>("Test.EarlyChild");
  // On a repeated run in one process the base is already there, and nothing is left to report.
  if (!Types::Find("Test.LateBase")) {
    try {
      Types::CheckBases();
      ADD_FAILURE() << "an unregistered base passed the check";
    } catch (const ContentError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find("Test.EarlyChild"), std::string::npos) << message;
      EXPECT_NE(message.find("LateBase"), std::string::npos) << message;
    }
    // Without this the shared registry would keep its gap, and CheckBases would go on throwing in
    // tests that run later.
    Types::Register<LateBase>("Test.LateBase");
  }
  EXPECT_NO_THROW(Types::CheckBases());
}

}  // namespace
}  // namespace stagor::testing
