// What a DataWindow engine tells the object that owns it. Every member has
// a harmless default, so an owner overrides only what it forwards. Results
// follow the runtime's event return codes, described per member. The engine
// raises these only from user edits, AcceptText and focus changes, never
// from SetItem or other data operations.
#pragma once

#include <cstdint>
#include <string>

#include "dw/row_storage.h"

namespace pb::dw {

class Engine;

class EngineEvents {
 public:
  virtual ~EngineEvents() = default;

  // The edit text of (row, col) is about to become the item: 0 accepts it,
  // 1 rejects it and keeps the focus, 2 rejects it and lets the focus move.
  virtual int ItemChanged(int64_t row, int col, const std::string& text) { return 0; }
  // The edit text does not fit the column or fails its validation rule:
  // 0 rejects it (with the runtime's message), 1 rejects it silently, 2
  // accepts it when it can be converted, 3 rejects it and lets the focus move.
  virtual int ItemError(int64_t row, int col, const std::string& text) { return 0; }
  // 0 lets the current row move from old_row to new_row; 1 keeps it.
  virtual int RowFocusChanging(int64_t old_row, int64_t new_row) { return 0; }
  virtual void RowFocusChanged(int64_t row) {}
  virtual void ItemFocusChanged(int64_t row, int col) {}
  // The user changed the edit text (not SetText).
  virtual void EditChanged(int64_t row, int col, const std::string& text) {}
  // A database error while retrieving or updating: 0 shows the runtime's
  // message, 1 suppresses it.
  virtual int DbError(int64_t code, const std::string& text, const std::string& sql, Buffer buffer, int64_t row) {
    return 0;
  }
  // A drop-down child engine is about to go away (its column changed or
  // the definition was replaced); whatever refers to it must let go.
  virtual void ChildDropped(Engine& child) {}
};

}  // namespace pb::dw
