#pragma once
// The preferences folder and plain file operations. Paths are UTF-8 strings.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// $XDG_CONFIG_HOME/tonquill, else ~/.config/tonquill; created when missing.
std::string PrefsFolder();
// The path of a file directly in the preferences folder.
std::string PrefsFile(const std::string& name);
// Tests point the folder elsewhere; an empty path restores the real one.
void SetPrefsFolderOverride(const std::string& path);

bool FileExists(const std::string& path);          // a regular file
std::int64_t FileLength(const std::string& path);  // -1 when there is no such file
bool CreateEmptyFile(const std::string& path);     // false when it cannot be made
bool DeleteFile(const std::string& path);          // false when it was not there or cannot go
// The whole content of a regular file; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out);
// Writes the whole file through a temporary file beside it, renamed over it.
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size);

// Tests make writes fail (a read-only folder even for root, a full disk): while the function
// returns true for a path, writing or creating that file fails and the old file stays.
void SetWriteFaultForTests(std::function<bool(const std::string& path)> fault);
// The same for reading: while it returns true for a path, that file cannot be read.
void SetReadFaultForTests(std::function<bool(const std::string& path)> fault);

}  // namespace platform
