#include "n_cst_numerical.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

constexpr uint32_t kMax = 4294967295u;

class UnsignedNumerical : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    made = runtime().Create("n_cst_numerical");
    ASSERT_TRUE(made.IsValid());
  }
  n_cst_numerical svc;
  rt::Ref<rt::PowerObject> made;
};

TEST_F(UnsignedNumerical, HexAndBinaryTextOfAValue) {
  struct Case {
    uint32_t value;
    const char* hex;
    std::string binary;
  };
  for (const Case& c : std::vector<Case>{{0, "0", "0"},
                                         {5, "5", "101"},
                                         {255, "ff", "11111111"},
                                         {0xABCDEF01u, "abcdef01", "10101011110011011110111100000001"},
                                         {kMax, "ffffffff", std::string(32, '1')}}) {
    EXPECT_EQ(svc.of_hex(ULong(c.value)).str(), c.hex) << c.value;
    EXPECT_EQ(svc.of_binary(ULong(c.value)).str(), c.binary) << c.value;
  }
  EXPECT_TRUE(svc.of_hex(ULong::Null()).IsNull());
  EXPECT_TRUE(svc.of_binary(ULong::Null()).IsNull());
}

TEST_F(UnsignedNumerical, HexTextToAValue) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  for (const Case& c : std::vector<Case>{{"ff", 255},
                                         {"FF", 255},
                                         {"0x1F", 0},         // the x ends the walk after the 0
                                         {"1G", 1},
                                         {"G1", 0},
                                         {"123456789", 591751049u},  // its leading 1 shifted out
                                         {"ffffffff", kMax},
                                         {"7fffffff", 2147483647u},
                                         {"aB", 171},
                                         {"1 2", 1},
                                         {"9:", 9},          // the codes between 9 and A are no digits
                                         {"5@", 5},
                                         {"3汉", 3}}) {
    EXPECT_EQ(svc.of_decimal(String(c.text), Integer(1)).value(), c.value) << c.text;
  }
}

TEST_F(UnsignedNumerical, BinaryTextToAValue) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  for (const Case& c : std::vector<Case>{{"101", 5},
                                         {"102", 2},
                                         {"2", 0},
                                         {"0001", 1},
                                         {"11111111111111111111111111111111", kMax},
                                         {"100000000000000000000000000000001", 1}}) {  // 33 digits
    EXPECT_EQ(svc.of_decimalb(String(c.text)).value(), c.value) << c.text;
    EXPECT_EQ(svc.of_decimal(String(c.text), Integer(0)).value(), c.value) << c.text;
  }
}

TEST_F(UnsignedNumerical, MissingInputGivesNull) {
  EXPECT_TRUE(svc.of_decimal(String(""), Integer(1)).IsNull());
  EXPECT_TRUE(svc.of_decimal(String::Null(), Integer(1)).IsNull());
  for (const Integer& type : {Integer(2), Integer(-1), Integer::Null()}) {
    EXPECT_TRUE(svc.of_decimal(String("101"), type).IsNull()) << type.value();
  }
  EXPECT_TRUE(svc.of_decimalb(String("")).IsNull());
  EXPECT_TRUE(svc.of_decimalb(String::Null()).IsNull());
}

TEST_F(UnsignedNumerical, TextToTextThroughTheValue) {
  EXPECT_EQ(svc.of_hex(String("1111")).str(), "f");
  EXPECT_EQ(svc.of_hex(String("100000000")).str(), "100");
  EXPECT_EQ(svc.of_hex(String("2")).str(), "0");
  EXPECT_EQ(svc.of_binary(String("A")).str(), "1010");
  EXPECT_EQ(svc.of_binary(String("ff")).str(), "11111111");
  EXPECT_TRUE(svc.of_binary(String("")).IsNull());
  EXPECT_TRUE(svc.of_hex(String("")).IsNull());
  EXPECT_TRUE(svc.of_hex(String::Null()).IsNull());
}

TEST_F(UnsignedNumerical, BitwiseOperations) {
  struct Case {
    uint32_t a, b, and_, or_, xor_;
  };
  for (const Case& c : std::vector<Case>{{12, 10, 8, 14, 6},
                                         {0, 0, 0, 0, 0},
                                         {kMax, 0, 0, kMax, kMax},
                                         {0x80000000u, 0x80000001u, 0x80000000u, 0x80000001u, 1},
                                         {1, 0x10000u, 0, 0x10001u, 0x10001u}}) {
    EXPECT_EQ(svc.of_bitwiseand(ULong(c.a), ULong(c.b)).value(), c.and_) << c.a << " " << c.b;
    EXPECT_EQ(svc.of_bitwiseor(ULong(c.a), ULong(c.b)).value(), c.or_) << c.a << " " << c.b;
    EXPECT_EQ(svc.of_bitwisexor(ULong(c.a), ULong(c.b)).value(), c.xor_) << c.a << " " << c.b;
  }
  EXPECT_EQ(svc.of_bitwisenot(ULong(0u)).value(), kMax);
  EXPECT_EQ(svc.of_bitwisenot(ULong(kMax)).value(), 0u);
  EXPECT_EQ(svc.of_bitwisenot(ULong(0x0F0F0F0Fu)).value(), 0xF0F0F0F0u);
  EXPECT_TRUE(svc.of_bitwiseand(ULong::Null(), ULong(1u)).IsNull());
  EXPECT_TRUE(svc.of_bitwiseor(ULong(1u), ULong::Null()).IsNull());
  EXPECT_TRUE(svc.of_bitwisexor(ULong::Null(), ULong::Null()).IsNull());
  EXPECT_TRUE(svc.of_bitwisenot(ULong::Null()).IsNull());
}

// By name the argument types choose between the unsigned functions and the
// ancestor's signed ones.
TEST_F(UnsignedNumerical, ByNameTheArgumentsChooseTheSet) {
  EXPECT_TRUE(made->IsA("pfc_n_cst_numerical"));
  const Any unsigned_not = made->Call("of_bitwisenot", {ULong(0u)});
  EXPECT_EQ(unsigned_not.type(), rt::Type::kULong);
  EXPECT_EQ(unsigned_not.as<ULong>().value(), kMax);
  const Any signed_not = made->Call("of_bitwisenot", {Long(0)});
  EXPECT_EQ(signed_not.type(), rt::Type::kLong);
  EXPECT_EQ(signed_not.as<Long>().value(), -1);
  EXPECT_EQ(made->Call("of_binary", {ULong(5u)}).as<String>().str(), "101");
  EXPECT_EQ(made->Call("of_binary", {String("A")}).as<String>().str(), "1010");
  EXPECT_EQ(made->Call("of_hex", {String("1111")}).as<String>().str(), "f");
  EXPECT_EQ(made->Call("of_decimal", {String("ff"), Integer(1)}).as<ULong>().value(), 255u);
  EXPECT_EQ(made->Call("of_decimal", {String("101")}).as<Long>().value(), 5);
  EXPECT_EQ(made->Call("of_bitwiseand", {ULong(12u), ULong(10u)}).as<ULong>().value(), 8u);
  EXPECT_EQ(made->Call("of_bitwiseor", {Long(12), Long(10)}).as<Long>().value(), 14);
  EXPECT_EQ(made->Call("of_decimalb", {String("11")}).as<ULong>().value(), 3u);
  EXPECT_TRUE(made->Call("of_hex", {ULong::Null()}).as<String>().IsNull());
}

}  // namespace
