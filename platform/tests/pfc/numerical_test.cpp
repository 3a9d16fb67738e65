/*
 * Checks a numerical service's bit functions on signed 32-bit values: conversion to and from
 * binary text, tests of single bits, and the bitwise operators. Null, malformed or out-of-range
 * input must come back as null. The last test creates the object by its class name and calls it
 * through the runtime, which also proves that the functions it uses are registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pfc/pfc_n_cst_numerical.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

class SignedNumericalTest : public rt::testing::RuntimeTest {
 protected:
  rt::pfc_n_cst_numerical svc;
};

// A negative value shows its two's complement pattern, so -1 is 32 ones, and a positive one has no
// leading zeros, so 5 is 101.
TEST_F(SignedNumericalTest, BinaryTextBothWays) {
  struct Case {
    int32_t value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, "0"},
                                         {1, "1"},
                                         {5, "101"},
                                         {2147483647, "1111111111111111111111111111111"},
                                         {-1, "11111111111111111111111111111111"},
                                         {INT32_MIN, "10000000000000000000000000000000"}}) {
    EXPECT_EQ(svc.of_binary(Long(c.value)).str(), c.text) << c.value;
    EXPECT_EQ(svc.of_decimal(String(c.text)).value(), c.value) << c.text;
  }
  // Only the last 32 digits count.
  EXPECT_EQ(svc.of_decimal(String("1" + std::string(32, '0') + "11")).value(), 3);
  for (const String& bad : {String(""), String("12"), String("1 0"), String::Null()}) {
    EXPECT_TRUE(svc.of_decimal(bad).IsNull()) << bad.str();
  }
  EXPECT_TRUE(svc.of_binary(Long::Null()).IsNull());
}

TEST_F(SignedNumericalTest, BitTestFromTheLowestBit) {
  struct Case {
    int32_t value;
    int16_t bit;
    bool set;
  };
  for (const Case& c : std::vector<Case>{{5, 1, true}, {5, 2, false}, {5, 3, true}, {-1, 32, true}, {1, 32, false}}) {
    EXPECT_EQ(svc.of_getbit(Long(c.value), Integer(c.bit)).value(), c.set) << c.value << " " << c.bit;
  }
  // Bits run from 1 to 32, so positions outside that range give null instead of false.
  for (int16_t bit : {0, 33, -1}) EXPECT_TRUE(svc.of_getbit(Long(5), Integer(bit)).IsNull()) << bit;
  EXPECT_TRUE(svc.of_getbit(Long::Null(), Integer(1)).IsNull());
}

TEST_F(SignedNumericalTest, BitwiseOnThePatterns) {
  EXPECT_EQ(svc.of_bitwiseand(Long(12), Long(10)).value(), 8);
  EXPECT_EQ(svc.of_bitwiseor(Long(12), Long(10)).value(), 14);
  EXPECT_EQ(svc.of_bitwisexor(Long(12), Long(10)).value(), 6);
  // -1 has all 32 bits set, so the other operand comes back unchanged.
  EXPECT_EQ(svc.of_bitwiseand(Long(-1), Long(-8)).value(), -8);
  EXPECT_EQ(svc.of_bitwisenot(Long(0)).value(), -1);
  EXPECT_EQ(svc.of_bitwisenot(Long(INT32_MAX)).value(), INT32_MIN);
  EXPECT_TRUE(svc.of_bitwiseor(Long::Null(), Long(1)).IsNull());
  EXPECT_TRUE(svc.of_bitwisexor(Long(1), Long::Null()).IsNull());
  EXPECT_TRUE(svc.of_bitwisenot(Long::Null()).IsNull());
}

TEST_F(SignedNumericalTest, ReachableByName) {
  rt::Ref<rt::PowerObject> made = runtime().Create("pfc_n_cst_numerical");
  ASSERT_TRUE(made.IsValid());
  EXPECT_EQ(made->Call("of_binary", {Long(6)}).as<String>().str(), "110");
  EXPECT_EQ(made->Call("of_bitwiseand", {Long(6), Long(3)}).as<Long>().value(), 2);
}

}  // namespace
