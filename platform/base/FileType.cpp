/*
 * Keeps one process-wide list of file types, unique by name, in order of first registration.
 */
#include "platform/base/FileType.h"

namespace platform {
namespace {
std::vector<FileType>& types() {
  static std::vector<FileType> t;
  return t;
}
}  // namespace

void RegisterFileType(const FileType& type) {
  for (auto& t : types()) {
    if (t.name == type.name) {
      t = type;
      return;
    }
  }
  types().push_back(type);
}

const std::vector<FileType>& RegisteredFileTypes() {
  return types();
}

// The pointer holds only until a new name is registered, which may move the vector's elements.
const FileType* FindFileType(const std::string& name) {
  for (const auto& t : types())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace platform
