// kernel32's file and folder calls over this machine's files, paths mapped
// and confined by path_map.h (the entry itself named, so a link is never
// written through). Each answers true for success and false for failure,
// as the Windows calls answer non-zero and 0.
#pragma once

#include <filesystem>
#include <string_view>

namespace rt::win32 {

// A regular file copied with its attributes. With `fail_if_exists` an
// existing target is kept and the copy fails; a read-only target or a
// folder is never replaced.
bool CopyFile(std::string_view from, std::string_view to, bool fail_if_exists);
// A file or folder given a new path; the target must not exist.
bool MoveFile(std::string_view from, std::string_view to);
// One folder level; the parent must exist, the folder must not.
bool CreateDirectory(std::string_view path);
// An empty folder (not a link).
bool RemoveDirectory(std::string_view path);

// The same copy on this machine's paths (a regular source only).
bool CopyHostFile(const std::filesystem::path& from, const std::filesystem::path& to, bool fail_if_exists);

}  // namespace rt::win32
