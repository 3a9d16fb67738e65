/*
 * Keeps the process's open files in one map from file number to stdio stream; reads, writes, seeks
 * and closes begin by looking their number up there. FileOpen maps the name to a host path, checks
 * the request against the handles already in the map, opens a descriptor, takes the advisory lock,
 * and only then truncates and wraps it in a stream. Data passes through ReadPiece and WriteBytes,
 * and text is converted from and to code page 936 around them. The functions that take a name go
 * through PathMap instead, though FileDelete also consults the map.
 */
#include "win32/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/library.h"
#include "core/strings.h"
#include "win32/path_map.h"
#include "win32/regular_file.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr size_t kStreamChunk = 32765;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns its stream: destroying an entry closes the file, and with the descriptor goes any flock
// held on it.
struct OpenFile {
  fs::path identity;  // the same file reached by two paths counts once
  FileMode mode;
  FileAccess access;
  FileLock lock;
  std::unique_ptr<std::FILE, FileCloser> stream;
};

// FreeNumber relies on this map being ordered by file number.
std::map<int16_t, OpenFile>& Files() {
  static std::map<int16_t, OpenFile> files;
  return files;
}

// weakly_canonical resolves links in the part of the path that exists and accepts a missing tail,
// so a file about to be created has an identity too. When it fails, only "." and ".." are folded
// away.
fs::path Identity(const fs::path& p) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : canonical;
}

// Tells whether a handle holding `lock` tolerates `access` by another handle. FileOpen asks it
// both ways round, so neither the older nor the newer handle's lock is broken.
bool LockAllows(FileLock lock, FileAccess access) {
  switch (lock) {
    case FileLock::kShared: return true;
    case FileLock::kLockRead: return access == FileAccess::kWrite;
    case FileLock::kLockWrite: return access == FileAccess::kRead;
    case FileLock::kLockReadWrite: return false;
  }
  return false;
}

// Other programs share no Windows sharing modes on Linux: advisory locks
// stand for them. A handle with a lock holds flock's for its life
// (exclusive for LockReadWrite, shared for LockRead and LockWrite), so
// that other programs see it; any open fails while another program holds
// a conflicting flock or record lock (LibreOffice keeps a record lock on
// a document it has open): any lock at all for LockReadWrite, an
// exclusive one for the others.
bool TakeAdvisoryLock(int fd, FileLock lock) {
  const bool exclusive = lock == FileLock::kLockReadWrite;
  // LOCK_NB makes a conflict fail at once instead of blocking the program until the other one lets
  // go.
  if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) return false;
  // A shared handle takes the lock only to find out whether somebody holds an exclusive one, then
  // drops it so as to hinder nobody.
  if (lock == FileLock::kShared) ::flock(fd, LOCK_UN);
  struct flock probe {};
  // A read-lock probe conflicts with write locks only, a write-lock probe with either kind. The
  // zeroed l_start and l_len make it cover the whole file, whatever its length.
  probe.l_type = exclusive ? F_WRLCK : F_RDLCK;
  probe.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) return true;  // no record locks here
  // The kernel sets l_type to F_UNLCK when nothing conflicts; otherwise it overwrites the probe
  // with the lock in the way.
  return probe.l_type == F_UNLCK;
}

bool IsOpen(const fs::path& identity) {
  for (const auto& [number, f] : Files()) {
    if (f.identity == identity) return true;
  }
  return false;
}

// A null and an unknown number both give nullptr. The pointer stays good until that entry is
// erased, since map entries do not move.
OpenFile* Find(const Integer& file) {
  if (file.IsNull()) return nullptr;
  auto it = Files().find(file.value());
  return it == Files().end() ? nullptr : &it->second;
}

// Walks the keys in ascending order and stops at the first gap: with 1, 2 and 4 open it answers 3,
// with nothing open 1.
int16_t FreeNumber() {
  int16_t n = 1;
  for (const auto& [number, f] : Files()) {
    if (number != n) break;
    ++n;
  }
  return n;
}

std::optional<fs::path> HostPath(const String& name) {
  if (name.IsNull() || name.empty()) return std::nullopt;
  return PathMap::Get().ToHost(name.str());
}

// A stream read must not end inside a double-byte character.
size_t WholeCharacters(const std::string& bytes) {
  // Scans from the start because a second byte can itself lie in the lead-byte range, so the last
  // byte alone decides nothing. For 41 D6 D0 D6 (hex), i goes 1, 3, then stops at the lone lead
  // byte: 3 whole bytes.
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x81 && b <= 0xFE) {
      if (i + 1 >= bytes.size()) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

// One line's bytes, its end dropped; false at the end of the file.
bool ReadLine(std::FILE* f, std::string& line) {
  line.clear();
  int c = std::fgetc(f);
  // Only an end of file before the first byte counts as the end; a last line without a line end is
  // still returned as a line.
  if (c == EOF) return false;
  while (c != EOF && c != '\n' && c != '\r') {
    line += static_cast<char>(c);
    c = std::fgetc(f);
  }
  if (c == '\r') {
    // Looks one byte past a CR to swallow the LF of a CR LF pair; any other byte belongs to the
    // next line and is pushed back.
    const int next = std::fgetc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  }
  return true;
}

Long WriteBytes(OpenFile& f, const std::string& bytes, bool line_end) {
  if (f.access != FileAccess::kWrite) return Long(-1);
  std::string out = bytes;
  if (line_end) out += "\r\n";
  // Flushed on each write so that a full disk shows in this call's answer rather than at some
  // later one.
  if (std::fwrite(out.data(), 1, out.size(), f.stream.get()) != out.size() || std::fflush(f.stream.get()) != 0) {
    return Long(-1);
  }
  // Counts the caller's bytes only: "abc" in line mode puts 5 bytes in the file and answers 3.
  return Long(static_cast<int32_t>(bytes.size()));
}

// Line and stream reads both: the bytes of the next piece, or an answer.
std::optional<Long> ReadPiece(OpenFile& f, std::string& bytes) {
  // nullopt means that `bytes` holds a piece, possibly an empty line; a value is the code the
  // caller must return as it is.
  if (f.access != FileAccess::kRead) return Long(-1);
  std::FILE* s = f.stream.get();
  if (f.mode == FileMode::kLineMode) return ReadLine(s, bytes) ? std::nullopt : std::optional<Long>(Long(-100));
  bytes.assign(kStreamChunk, '\0');
  // Shrinks the buffer to what fread delivered, which is less than a chunk near the end of the
  // file.
  bytes.resize(std::fread(bytes.data(), 1, kStreamChunk, s));
  if (bytes.empty()) return Long(-100);
  return std::nullopt;
}

// One forwarder for each name registered below; arguments pass through unchanged, so null handling
// and answers are those of the public functions.
Integer ChangeDirectoryByName(String directory) { return ChangeDirectory(directory); }
String CurrentDirectoryByName() { return GetCurrentDirectory(); }
Boolean FileExistsByName(String name) { return FileExists(name); }
Boolean FileDeleteByName(String name) { return FileDelete(name); }
Long FileLengthByName(String name) { return FileLength(name); }
Integer FileCloseByName(Integer file) { return FileClose(file); }

}  // namespace

RT_GLOBAL_FUNCTION("changedirectory", ChangeDirectoryByName)
RT_GLOBAL_FUNCTION("getcurrentdirectory", CurrentDirectoryByName)
RT_GLOBAL_FUNCTION("fileexists", FileExistsByName)
RT_GLOBAL_FUNCTION("filedelete", FileDeleteByName)
RT_GLOBAL_FUNCTION("filelength", FileLengthByName)
RT_GLOBAL_FUNCTION("fileclose", FileCloseByName)

Integer FileOpen(const String& name, FileMode mode, FileAccess access, FileLock lock, WriteMode write_mode) {
  if (name.IsNull()) return Integer::Null();
  // Built before the name is mapped and kept until FileOpen returns, so its lifetime spans both
  // the mapping and the opening; read access does without it.
  std::optional<DriveRootForWrite> drive;
  if (access == FileAccess::kWrite) drive.emplace(name.str());
  std::optional<fs::path> host = HostPath(name);
  std::error_code ec;
  if (!host || fs::is_directory(*host, ec)) return Integer(-1);
  const fs::path identity = Identity(*host);
  for (const auto& [number, f] : Files()) {
    if (f.identity != identity) continue;
    // For example, a reader opened with kShared lets a writer in, but if that writer asks for
    // kLockRead the second test refuses it, because the older handle reads.
    if (!LockAllows(f.lock, access) || !LockAllows(lock, f.access)) return Integer(-1);
  }
  // This cap keeps FreeNumber's answer within int16_t.
  if (Files().size() >= 32000) return Integer(-1);
  const bool append = access == FileAccess::kWrite && write_mode == WriteMode::kAppend;
  // O_TRUNC is left out on purpose: an open refused below by the lock must leave the old contents
  // alone.
  const int flags = access == FileAccess::kRead ? O_RDONLY : O_WRONLY | O_CREAT | (append ? O_APPEND : 0);
  const int fd = OpenRegularFile(*host, flags);
  if (fd < 0) return Integer(-1);
  // No stream owns the descriptor yet, so each failure from here to fdopen has to close it by
  // hand.
  if (!TakeAdvisoryLock(fd, lock)) {
    ::close(fd);
    return Integer(-1);
  }
  // Emptied only once known to be a regular file.
  const bool replace = access == FileAccess::kWrite && !append;
  std::FILE* stream = nullptr;
  // fdopen with "wb" does not truncate, unlike fopen, hence the ftruncate. If that fails, `stream`
  // stays null and the open is refused.
  if (!replace || ::ftruncate(fd, 0) == 0) stream = ::fdopen(fd, access == FileAccess::kRead ? "rb" : append ? "ab" : "wb");
  if (!stream) {
    ::close(fd);
    return Integer(-1);
  }
  const int16_t number = FreeNumber();
  // The identity is worked out again because a file just created now exists, so its full path can
  // be resolved.
  Files().emplace(number, OpenFile{Identity(*host), mode, access, lock, std::unique_ptr<std::FILE, FileCloser>(stream)});
  return Integer(number);
}

Long FileRead(Integer file, String& text) {
  if (file.IsNull()) return Long::Null();
  OpenFile* f = Find(file);
  if (!f) return Long(-1);
  std::string bytes;
  if (std::optional<Long> answer = ReadPiece(*f, bytes)) return *answer;
  // A character cut by the end of the file is returned as it is.
  if (f->mode == FileMode::kStreamMode && !std::feof(f->stream.get())) {
    // The cut lead byte is handed back to the file so that the next read starts with it. A full
    // chunk of double-byte text yields 32764 bytes and moves back 1.
    const size_t whole = WholeCharacters(bytes);
    if (whole < bytes.size()) {
      std::fseek(f->stream.get(), -static_cast<long>(bytes.size() - whole), SEEK_CUR);
      bytes.resize(whole);
    }
  }
  // `text` is assigned only on success; the answer counts code page 936 bytes as read, not the
  // length of the converted text.
  text = String(FromCp936(bytes));
  return Long(static_cast<int32_t>(bytes.size()));
}

// Hands the bytes over as read, without the text overload's trimming to whole characters.
Long FileRead(Integer file, Blob& data) {
  if (file.IsNull()) return Long::Null();
  OpenFile* f = Find(file);
  if (!f) return Long(-1);
  std::string bytes;
  if (std::optional<Long> answer = ReadPiece(*f, bytes)) return *answer;
  data = Blob(bytes);
  return Long(static_cast<int32_t>(bytes.size()));
}

Long FileWrite(Integer file, const String& text) {
  if (file.IsNull() || text.IsNull()) return Long::Null();
  OpenFile* f = Find(file);
  if (!f) return Long(-1);
  // The answer counts converted bytes, so two double-byte characters give 4.
  return WriteBytes(*f, ToCp936(text.str()), f->mode == FileMode::kLineMode);
}

Long FileWrite(Integer file, const Blob& data) {
  if (file.IsNull() || data.IsNull()) return Long::Null();
  OpenFile* f = Find(file);
  if (!f) return Long(-1);
  return WriteBytes(*f, data.bytes(), f->mode == FileMode::kLineMode);
}

Integer FileClose(Integer file) {
  if (file.IsNull()) return Integer::Null();
  auto it = Files().find(file.value());
  if (it == Files().end()) return Integer(-1);
  // Taken out of the unique_ptr before the erase, so that fclose runs here, once, and its result
  // can be reported; FileCloser would discard it.
  std::FILE* stream = it->second.stream.release();
  Files().erase(it);
  // Must be read before fclose, after which the stream may not be touched.
  const bool failed = std::ferror(stream) != 0;  // a write that failed before
  return Integer(std::fclose(stream) == 0 && !failed ? 1 : -1);
}

Long FileSeek(Integer file, Long position, SeekType origin) {
  if (file.IsNull() || position.IsNull()) return Long::Null();
  OpenFile* f = Find(file);
  if (!f) return Long(-1);
  std::FILE* s = f->stream.get();
  off_t from = 0;
  if (origin == SeekType::kFromCurrent) {
    from = ::ftello(s);
  } else if (origin == SeekType::kFromEnd) {
    struct stat st {};
    // Flushing first makes the size include bytes still in the stream's buffer. A failure gives
    // -1, the same mark ftello uses, so one test below serves both.
    from = std::fflush(s) == 0 && ::fstat(::fileno(s), &st) == 0 ? st.st_size : -1;
  }
  if (from < 0) return Long(-1);
  // A Long cannot tell a position past its range: refused, nothing moved.
  const off_t to = from + position.value();
  // With a size of 100, position -10 from the end gives 90, while -101 gives -1 and is refused
  // before the seek.
  if (to < 0 || to > INT32_MAX || ::fseeko(s, to, SEEK_SET) != 0) return Long(-1);
  return Long(static_cast<int32_t>(to));
}

Boolean FileExists(const String& name) {
  if (name.IsNull()) return Boolean::Null();
  std::optional<fs::path> host = HostPath(name);
  std::error_code ec;
  // A folder answers false, and a link is followed to its target. The error_code overload keeps
  // file system errors from throwing.
  return Boolean(host && fs::is_regular_file(*host, ec));
}

Boolean FileDelete(const String& name) {
  if (name.IsNull()) return Boolean::Null();
  std::optional<fs::path> host = HostPath(name);
  std::error_code ec;
  // Identity resolves links, so a file that is open is also found when named through a link, and
  // the delete is refused.
  if (!host || !fs::is_regular_file(*host, ec) || IsOpen(Identity(*host))) return Boolean(false);
  // A link is deleted itself, not the file it leads to.
  std::optional<fs::path> entry = PathMap::Get().EntryOnHost(name.str());
  if (!entry) return Boolean(false);
  return Boolean(fs::remove(*entry, ec) && !ec);
}

Long FileLength(const String& name) {
  if (name.IsNull()) return Long::Null();
  std::optional<fs::path> host = HostPath(name);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) return Long(-1);
  const auto size = fs::file_size(*host, ec);
  // `ec` is tested first because the size means nothing after an error. 2147483647 bytes is the
  // largest length answered.
  return ec || size > static_cast<uintmax_t>(INT32_MAX) ? Long(-1) : Long(static_cast<int32_t>(size));
}

Integer ChangeDirectory(const String& directory) {
  if (directory.IsNull()) return Integer::Null();
  return Integer(static_cast<int16_t>(PathMap::Get().ChangeDirectory(directory.str())));
}

String GetCurrentDirectory() { return String(PathMap::Get().CurrentDirectory()); }

// Erasing the entries closes their streams through FileCloser, with close errors dropped;
// numbering starts again at 1.
void CloseAllFiles() { Files().clear(); }

}  // namespace rt
