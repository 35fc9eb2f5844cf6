#pragma once
// The ways a start may spell one folder: as written, with a trailing slash, with "/." at its
// end, and through a link to the folder above it (XDG_CONFIG_HOME given as a link). The link
// lies beside the folder while the object lives.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tqtest {

class FolderSpellings {
 public:
  struct Spelling {
    std::string label, path;
  };
  explicit FolderSpellings(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path f(folder);
    link_ = folder + "-up";
    std::error_code ec;
    fs::create_directory_symlink(f.parent_path(), link_, ec);
    all_ = {{"as written", folder},
            {"with a trailing slash", folder + "/"},
            {"with /. at its end", folder + "/."},
            {"through a linked folder", link_ + "/" + f.filename().string()}};
  }
  ~FolderSpellings() {
    std::error_code ec;
    std::filesystem::remove(link_, ec);
  }
  FolderSpellings(const FolderSpellings&) = delete;
  FolderSpellings& operator=(const FolderSpellings&) = delete;

  const std::vector<Spelling>& all() const { return all_; }

 private:
  std::string link_;
  std::vector<Spelling> all_;
};

}  // namespace tqtest
