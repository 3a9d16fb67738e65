// SHFileOperation over this machine's files: copy, move, rename and delete
// of the entries named in a NUL-separated path list (a list without NUL is
// one path), paths mapped and confined by path_map.h. The last name of a
// source may hold wildcards. No dialog is shown: the shell's confirmations
// count as answered yes. Links are acted on as links, never followed.
//
// Copy and move put each source into the target when it is an existing
// folder, else at the target's path; with several sources a missing target
// folder is made. With FOF_MULTIDESTFILES the target list holds one target
// for each source entry, paired in order (the matches of a wildcard go
// into theirs as into a folder); lists of different lengths are refused.
// FOF_RENAMEONCOLLISION gives a new entry whose name is taken
// "name (2).ext", "name (3).ext" ...; without it a file is replaced.
// Delete with FOF_ALLOWUNDO moves the entries to their drive's recycle
// folder (RecycleFolder), under their names made unique there; without it
// they are gone. FOF_FILESONLY makes wildcards match files only.
//
// Every source and target is checked before anything is done: a missing
// source, a folder into its own subtree, a file onto itself refuse the
// whole operation. The answer is 0 when every entry was done, else the code
// of the first failure; what was done before a failure of the file system
// itself stays done.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::win32 {

enum FileOperationCode : uint32_t { kFoMove = 1, kFoCopy = 2, kFoDelete = 3, kFoRename = 4 };
enum FileOperationFlag : uint32_t {
  kFofMultiDestFiles = 0x1,
  kFofRenameOnCollision = 0x8,
  kFofAllowUndo = 0x40,
  kFofFilesOnly = 0x80,
};
// The failure codes.
enum FileOperationError : uint32_t {
  kFoFileNotFound = 2,      // no such source
  kFoAccessDenied = 5,      // the file system refused
  kFoBadOperation = 87,     // an unknown operation code
  kFoSameFile = 0x71,       // source and target are one entry
  kFoIntoItself = 0x76,     // a folder into its own subtree
  kFoInvalidFiles = 0x7C,   // a malformed or confined-out path, an empty list
  kFoAlreadyExists = 0xB7,  // a rename onto an existing name
};

uint32_t SHFileOperation(uint32_t operation, std::string_view from, std::string_view to, uint32_t flags);

// "X:\$Recycle.Bin" for the drive of `path` (whose last name may hold
// wildcards); "" when the path is malformed.
std::string RecycleFolder(std::string_view path);

}  // namespace rt::win32
