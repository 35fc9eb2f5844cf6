/*
 * Creates a uniquely named folder in the system's temporary directory, makes it the preferences
 * folder, and deletes it with its contents at the end. The helpers work on files directly inside
 * it.
 */
#include "tests/support/base/TempPrefsFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Files.h"

namespace fs = std::filesystem;

namespace tqtest {

TempPrefsFolder::TempPrefsFolder() {
  std::string tmpl = (fs::temp_directory_path() / "tonquill-prefs-XXXXXX").string();
  // mkdtemp fills in the X's inside tmpl itself, so tmpl then holds the real name; on failure
  // path_ is empty.
  path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  platform::SetPrefsFolderOverride(path_);
}

TempPrefsFolder::~TempPrefsFolder() {
  platform::SetPrefsFolderOverride({});
  // Deleting entries needs write permission on the folder, so it comes back before remove_all;
  // this also clears the write fault.
  setReadOnly(false);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

bool TempPrefsFolder::exists(const std::string& name) const {
  return fs::is_regular_file(file(name));
}

std::vector<std::uint8_t> TempPrefsFolder::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempPrefsFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> TempPrefsFolder::names() const {
  std::vector<std::string> n;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(path_, ec)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

void TempPrefsFolder::setReadOnly(bool readOnly) const {
  ::chmod(path_.c_str(), readOnly ? 0555 : 0755);
  // Root writes through mode bits, so the fault stands in for them.
  if (readOnly) {
    // The trailing slash limits the match to paths inside the folder: for /tmp/a, /tmp/a/x matches
    // but /tmp/ab/x does not.
    std::string dir = path_ + "/";
    platform::SetWriteFaultForTests(
        [dir](const std::string& p) { return p.compare(0, dir.size(), dir) == 0; });
  } else {
    platform::SetWriteFaultForTests({});
  }
}

}  // namespace tqtest
