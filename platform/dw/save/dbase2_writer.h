// Save as dBASE2: a dBASE II table (.dbf). Layout, little-endian:
//   0      version 0x02
//   1..2   number of records
//   3..5   date of the last update: month, day, year - 1900 modulo 100
//   6..7   bytes per record, the deletion flag included
//   8..519 32 field descriptors of 16 bytes: the name (at most 10 upper-
//          case ASCII characters, NUL padded to 11 bytes), the type 'C',
//          'N' or 'L', the length, a 16-bit field address (0 in files),
//          the decimal count; a 0x0D right after the last one used, the
//          unused rest 0
//   520    0x0D, ending the header; records start at 521
// then each record: a blank (not deleted), the fields in order; and 0x1A.
// C fields are code page 936 texts cut at a character boundary and padded
// with blanks, N fields right-aligned numbers with their decimal count
// (asterisks when one does not fit), a null item all blanks. Fields: char(n)
// C n (1..254), int N 6, long N 11, ulong N 10, decimal(p) N 20 with p
// decimals (at most 15), number and real N 20 with 6, date C 10
// ("yyyy-mm-dd"), time C 15, date-time C 26 (as their plain text). No
// column gives L. A grid of more than 32 columns, 65535 rows or 1000 bytes
// per record fails the save (dBASE II's limits).
//
// Field names: a column name of 1..10 ASCII letters, digits and
// underscores that begins with a letter is taken upper-cased. Any other
// name keeps its ASCII letters, digits and underscores upper-cased, "F"
// before them when they begin with none of the letters, "FIELD<n>" (n the
// column number) when none are left, cut to 10 characters. A name already
// taken has its end replaced by "_<k>" for the first k from 2 that makes it
// unique.
#pragma once

#include <string>
#include <vector>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;
class Definition;

class Dbase2Writer {
 public:
  static constexpr int kMaxFields = 32;
  static constexpr int kMaxRecords = 65535;
  static constexpr int kMaxRecordBytes = 1000;

  explicit Dbase2Writer(const Engine& engine) : engine_(engine) {}
  bool Write(AtomicFile& out) const;

  // The field names of a definition's columns, by the rule above.
  static std::vector<std::string> FieldNames(const Definition& definition);

 private:
  const Engine& engine_;
};

}  // namespace rt::dw
