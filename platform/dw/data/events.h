// What a DataWindow engine tells the object that owns it. Every member has
// a harmless default, so an owner overrides only what it forwards. Results
// follow the runtime's event return codes, described per member. The engine
// raises these only from user edits, AcceptText, focus changes, Retrieve
// and Update, never from SetItem or other data operations.
#pragma once

#include <cstdint>
#include <string>

#include "dw/data/row_storage.h"

namespace rt::dw {

class Engine;

// The statement a sqlpreview announces (the runtime's SQLPreviewType):
// PreviewSelect! 1, PreviewInsert! 2, PreviewDelete! 3, PreviewUpdate! 4.
enum class SqlType : int { kSelect = 1, kInsert = 2, kDelete = 3, kUpdate = 4 };
// What runs it (SQLPreviewFunction): PreviewFunctionRetrieve! 1,
// PreviewFunctionReselectRow! 2, PreviewFunctionUpdate! 3.
enum class SqlRequest : int { kRetrieve = 1, kReselectRow = 2, kUpdate = 3 };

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
  // A retrieval begins: 0 goes on, 1 retrieves nothing, 2 keeps the rows
  // there are and appends the retrieved ones.
  virtual int RetrieveStart() { return 0; }
  virtual void RetrieveEnd(int64_t rows) {}
  // Before each statement a retrieval or update sends: 0 sends it, 1 stops
  // (the Retrieve or Update fails), 2 skips this statement and goes on.
  virtual int SqlPreview(SqlRequest request, SqlType type, const std::string& sql, Buffer buffer, int64_t row) {
    return 0;
  }
  // A drop-down child engine is about to go away (its column changed or
  // the definition was replaced); whatever refers to it must let go.
  virtual void ChildDropped(Engine& child) {}
  // The owner's visible size in layout units; false for an owner that is
  // never shown.
  virtual bool ViewSize(int* width, int* height) { return false; }
};

}  // namespace rt::dw
