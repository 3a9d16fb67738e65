/*
 * Gives typed access to script objects by field name. The number and text readers go through
 * RecordField, which holds the check for a missing property, and the RECT and POINT forms are
 * built on those readers.
 */
#include "win32/script_record.h"

#include "core/convert.h"
#include "core/object.h"

namespace rt::win32 {

bool IsRecord(const Any& value) { return value.type() == Type::kObject && value.object(); }

Any RecordField(const Any& record, const char* name) {
  Ref<PowerObject> r = record.object();
  return r && r->Class().FindProperty(name) ? r->GetProperty(name) : Any();
}

int32_t RecordInt(const Any& record, const char* name) {
  const Any v = RecordField(record, name);
  // The cast keeps the low 32 bits, so a whole value of 4294967295 reads as -1.
  return v.IsNull() || !IsNumeric(v.type()) ? 0 : static_cast<int32_t>(ToWholeValue(v));
}

std::string RecordText(const Any& record, const char* name) {
  const Any v = RecordField(record, name);
  return v.is<String>() ? v.as<String>().str() : "";
}

void SetRecordField(const Any& record, const char* name, const Any& value) {
  Ref<PowerObject> r = record.object();
  if (r && r->Class().FindProperty(name)) r->SetProperty(name, value);
}

Rect RecordRect(const Any& record) {
  return Rect{RecordInt(record, "left"), RecordInt(record, "top"), RecordInt(record, "right"),
              RecordInt(record, "bottom")};
}

void SetRecordRect(const Any& record, const Rect& r) {
  SetRecordField(record, "left", Long(r.left));
  SetRecordField(record, "top", Long(r.top));
  SetRecordField(record, "right", Long(r.right));
  SetRecordField(record, "bottom", Long(r.bottom));
}

bool ReadRecord(const Any& record, Rect* out) {
  // `*out` stays untouched when the value holds no object; an object lacking the four fields still
  // succeeds, with zeros for them.
  if (!IsRecord(record)) return false;
  *out = RecordRect(record);
  return true;
}

void WriteRecord(const Rect& r, const Any& record) { SetRecordRect(record, r); }

Point RecordPoint(const Any& record) {
  Ref<PowerObject> r = IsRecord(record) ? record.object() : Ref<PowerObject>();
  // The xpos form is taken only when there is no x, so a record with both names is read by x and
  // y.
  if (r && !r->Class().FindProperty("x") && r->Class().FindProperty("xpos")) {
    return Point{RecordInt(record, "xpos"), RecordInt(record, "ypos")};
  }
  return Point{RecordInt(record, "x"), RecordInt(record, "y")};
}

}  // namespace rt::win32
