#pragma once
// Points the preferences folder at a fresh temporary folder while it lives.

#include <cstdint>
#include <string>
#include <vector>

namespace tqtest {

class TempPrefsFolder {
 public:
  TempPrefsFolder();
  ~TempPrefsFolder();
  TempPrefsFolder(const TempPrefsFolder&) = delete;
  TempPrefsFolder& operator=(const TempPrefsFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  bool exists(const std::string& name) const;
  std::vector<std::uint8_t> read(const std::string& name) const;  // empty when missing
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::string> names() const;  // the files in the folder, sorted
  void setReadOnly(bool readOnly) const;   // the folder itself

 private:
  std::string path_;
};

}  // namespace tqtest
