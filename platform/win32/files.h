// The runtime's file functions over this machine's files, with Windows
// paths mapped by path_map.h. Texts are code page 936 on disk. FileOpen
// answers a file number above 0 or -1; the others answer -1 for a bad file
// number or a failure, and null when an argument is null.
//
// Line mode reads one line per FileRead (ended by CR LF, LF or CR, which is
// not returned) and FileWrite adds CR LF; stream mode reads up to 32765
// bytes at a time (never half a character, but for one the file's end cuts
// short) and writes the bytes as given.
// FileRead answers the bytes read, 0 for an empty line and -100 at the end
// of the file.
//
// Locks are kept between the handles of this process as Windows shares a
// file: an open fails when an open handle's lock forbids its access
// (LockRead forbids reading, LockWrite writing, LockReadWrite both, Shared
// nothing) or when its own lock forbids what an open handle does. A file
// that is open cannot be deleted. Other programs are seen through advisory
// locks (flock and record locks): a locked handle holds a flock, exclusive
// for LockReadWrite and shared otherwise, and an open fails while another
// program holds a lock that conflicts with it (any lock for LockReadWrite,
// an exclusive one otherwise).
#pragma once

#include "core/value.h"

namespace rt {

enum class FileMode { kLineMode, kStreamMode };
enum class FileAccess { kRead, kWrite };
enum class FileLock { kLockReadWrite, kLockRead, kLockWrite, kShared };
enum class WriteMode { kAppend, kReplace };
enum class SeekType { kFromBeginning, kFromCurrent, kFromEnd };

// Reading needs an existing file; writing creates a missing one (not its
// folder). Only regular files open: a FIFO or a device answers -1 at once.
// Replace empties the file, Append writes at its end.
Integer FileOpen(const String& name, FileMode mode = FileMode::kLineMode, FileAccess access = FileAccess::kRead,
                 FileLock lock = FileLock::kLockReadWrite, WriteMode write_mode = WriteMode::kAppend);
Long FileRead(Integer file, String& text);
Long FileRead(Integer file, Blob& data);
// The bytes of `text` written, CR LF not counted; -1 unless every byte
// reached the file.
Long FileWrite(Integer file, const String& text);
Long FileWrite(Integer file, const Blob& data);
// -1 also when a write to the file failed or its last bytes cannot be
// written.
Integer FileClose(Integer file);
// The new position from the file's start; -1, the position kept, when it
// would be before the start or past the range of a Long.
Long FileSeek(Integer file, Long position, SeekType origin = SeekType::kFromBeginning);

Boolean FileExists(const String& name);
Boolean FileDelete(const String& name);
// -1 when there is no such file or its length is past the range of a Long.
Long FileLength(const String& name);
Integer ChangeDirectory(const String& directory);
String GetCurrentDirectory();

// Closes every file (for tests, with Runtime::Reset).
void CloseAllFiles();

}  // namespace rt
