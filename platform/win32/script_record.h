// A script's record (an object with named fields, as a script declares a
// RECT, a MSG or a TOOLINFO) read and written by field name. Numbers read
// as their 32-bit patterns; a missing field, a null or a value of another
// type reads as 0 or "", and a missing field is not written.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.h"
#include "win32/gdi_objects.h"

namespace rt::win32 {

// True for a value that holds an object (and so may be a record).
bool IsRecord(const Any& value);
Any RecordField(const Any& record, const char* name);
int32_t RecordInt(const Any& record, const char* name);
std::string RecordText(const Any& record, const char* name);
void SetRecordField(const Any& record, const char* name, const Any& value);

// A RECT record: left, top, right, bottom.
Rect RecordRect(const Any& record);
void SetRecordRect(const Any& record, const Rect& r);
// A RECT as a message's lParam (RecordParam<Rect>).
bool ReadRecord(const Any& record, Rect* out);
void WriteRecord(const Rect& r, const Any& record);
// A POINT record: x and y, or xpos and ypos as some scripts name them.
Point RecordPoint(const Any& record);

}  // namespace rt::win32
