// The help pages as the program finds them beside itself: each stands alone (no scripts, nothing
// from outside), and everything it links to or shows is there too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "launcher/Links.h"
#include "platform/base/Files.h"
#include "tests/support/ui/UiTest.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Width and height from a PNG file's header, or 0, 0 when it is none.
std::pair<int, int> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(v);
  };
  return {be32(16), be32(20)};
}

TEST(HelpPages, EachPageStandsAloneWithWhatItLinksToAndShows) {
  const char* pages[] = {Links::QuarrowHelp, Links::BenchmarkHelpPage, Links::FrundleHelp,
                         Links::PlimmerHelp, Links::StrazzoHelp};
  for (const char* address : pages) {
    const std::string path = tqtest::ProgramPageLocation(address);
    SCOPED_TRACE(path);
    ASSERT_TRUE(platform::FileExists(path));
    const std::string page = ReadAll(path);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<link rel=\"stylesheet\" href=\"help.css\">"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);

    const std::regex ref(R"re((href|src)="([^"]*)")re");
    int pictures = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), ref);
         it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[2].str();
      SCOPED_TRACE(target);
      EXPECT_EQ(target.find(':'), std::string::npos);  // nothing from outside
      const std::string file = (folder / target.substr(0, target.find('#'))).string();
      EXPECT_TRUE(platform::FileExists(file));
      if ((*it)[1] != "src") continue;
      ++pictures;
      // The picture's size as the page gives it, so the page lays out before it loads.
      const std::string bytes = ReadAll(file);
      const auto [w, h] = PngSize(bytes);
      EXPECT_NE(page.find("src=\"" + target + "\" width=\"" + std::to_string(w) + "\" height=\"" +
                          std::to_string(h) + "\""),
                std::string::npos)
          << w << " x " << h;
      EXPECT_LT(bytes.size(), 64u * 1024u);
    }
    EXPECT_EQ(pictures, 1);
  }
}

}  // namespace
