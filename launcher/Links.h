#pragma once
// Web addresses the program opens, kept in one place.

namespace Links {

// The maker's web site (the launcher's Help menu). A reserved placeholder domain until the
// real address is known, so the item never sends anyone to a stranger's site.
inline constexpr const char* MakerWebSite = "https://www.orvanta.example/";
// The interval benchmark's help page.
inline constexpr const char* BenchmarkHelpPage = "https://www.orvanta.example/help/benchmarki.htm";
// The interval game's help page and the community forum (its Help menu).
inline constexpr const char* QuarrowHelp = "https://www.orvanta.example/help/quarrow.htm";
// The street game's help page.
inline constexpr const char* StrazzoHelp = "https://www.orvanta.example/help/strazzo.htm";
inline constexpr const char* CommunityForum = "https://www.orvanta.example/forum/";

}  // namespace Links
