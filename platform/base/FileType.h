#pragma once
// Registered file types, kept as data: Linux has no counterpart to register them with.

#include <string>
#include <vector>

namespace platform {

struct FileType {
  std::string name;        // "TQL"
  std::string extensions;  // "TQLP", or "" for none
  std::string macType;     // four-character type code, or ""
  std::string macCreator;  // four-character creator code, or ""
};

// Adds a type, or replaces the one of the same name.
void RegisterFileType(const FileType& type);
const std::vector<FileType>& RegisteredFileTypes();
const FileType* FindFileType(const std::string& name);  // nullptr when not registered

}  // namespace platform
