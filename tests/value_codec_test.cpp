// Whole numbers written for saves and dumps keep their sign and width.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/content_json.h"
#include "engine/core/type.h"

namespace stagor::testing {
namespace {

template <class T>
Json Written(T value) {
  return WriteValue(*ValueTypeFor<T>(), &value);
}

TEST(ValueCodec, WholeNumbersAreWrittenWithTheirSignAtEveryWidth) {
  EXPECT_EQ(Written<int32_t>(-1), Json(-1)) << "a -1 index is not 4294967295";
  EXPECT_EQ(Written<int32_t>(INT32_MIN), Json(int64_t(INT32_MIN)));
  EXPECT_EQ(Written<uint32_t>(4294967295u), Json(int64_t(4294967295)));
  EXPECT_EQ(Written<int16_t>(-2), Json(-2));
  EXPECT_EQ(Written<uint16_t>(65535), Json(65535));
  EXPECT_EQ(Written<int8_t>(-3), Json(-3));
  EXPECT_EQ(Written<int64_t>(-4), Json(-4));
}

}  // namespace
}  // namespace stagor::testing
