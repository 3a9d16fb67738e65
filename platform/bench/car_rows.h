// The rows the save benchmarks write, the same in every run: ten columns
// of a dealership's sales (texts, one in eight Chinese; whole numbers;
// decimals of two places whose last digit is never 0; dates); and the size
// of what they wrote.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/datetime.h"
#include "dw/engine.h"

namespace rt_bench {

// The table of the rows, for an object source.
inline constexpr const char* kCarTable = R"src(table(column=(type=char(20) name=model ) column=(type=char(40) name=name )
 column=(type=long name=qty ) column=(type=long name=year ) column=(type=decimal(2) name=price )
 column=(type=decimal(2) name=cost ) column=(type=date name=sold ) column=(type=date name=due )
 column=(type=char(10) name=code ) column=(type=long name=id ) )
)src";

struct CarRow {
  std::string model, name, code;
  int32_t qty, year;
  int64_t price, cost;  // cents
  int32_t sold, due;    // day serials
  int32_t id;
};

// The file's size in bytes; 0 when it is missing.
inline size_t FileSize(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<size_t>(size);
}

// The number in environment variable `name`, else `fallback`.
inline size_t RowsFromEnvironment(const char* name, size_t fallback) {
  const char* n = std::getenv(name);
  return n ? std::strtoul(n, nullptr, 10) : fallback;
}

class CarRows {
 public:
  CarRow Next() {
    CarRow r;
    r.model = Word(4, 16);
    r.name = Word(6, 18);
    r.code = Word(8, 8);
    r.qty = static_cast<int32_t>(Below(10));
    r.year = 1990 + static_cast<int32_t>(Below(35));
    r.price = 100002 + 10 * static_cast<int64_t>(Below(990000));
    r.cost = r.price / 2 * 2 + 1;
    r.sold = base_ + static_cast<int32_t>(Below(9000));
    r.due = r.sold + 30;
    r.id = ++id_;
    return r;
  }

 private:
  uint64_t Below(uint64_t n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % n;
  }
  std::string Word(size_t min, size_t max) {
    static constexpr const char* kHan[] = {"车", "主", "奔", "驰", "销", "售", "张", "王"};
    const size_t len = min + Below(max - min + 1);
    const bool han = Below(8) == 0;
    std::string s;
    for (size_t i = 0; i < len; ++i) s += han ? std::string(kHan[Below(8)]) : std::string(1, 'a' + Below(26));
    return s;
  }

  uint64_t state_ = 7;
  int32_t base_ = rt::Date(2000, 1, 1).Serial();
  int32_t id_ = 0;
};

// Appends the row to a grid over kCarTable, as a retrieval does.
inline void AppendCarRow(rt::dw::Engine& e, const CarRow& r) {
  const uint32_t slot = e.AppendRetrievedRow();
  auto& s = e.storage();
  s.column(0).SetText(slot, r.model);
  s.column(1).SetText(slot, r.name);
  s.column(2).SetOrdinal(slot, r.qty);
  s.column(3).SetOrdinal(slot, r.year);
  s.column(4).SetOrdinal(slot, r.price);
  s.column(5).SetOrdinal(slot, r.cost);
  s.column(6).SetOrdinal(slot, r.sold);
  s.column(7).SetOrdinal(slot, r.due);
  s.column(8).SetText(slot, r.code);
  s.column(9).SetOrdinal(slot, r.id);
}

}  // namespace rt_bench
