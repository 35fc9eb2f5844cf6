#pragma once
// The addresses the Help menus open, kept in one place. They are settings of the build
// (TONQUILL_HELP_PAGES, TONQUILL_MAKER_SITE, TONQUILL_FORUM); an address without a scheme is a
// page shipped with the program, beside it (platform::PageLocation).

#ifndef TQ_HELP_PAGES
#define TQ_HELP_PAGES "help/"
#endif
#ifndef TQ_MAKER_SITE
#define TQ_MAKER_SITE "https://www.orvanta.example/"
#endif
#ifndef TQ_FORUM
#define TQ_FORUM "https://www.orvanta.example/forum/"
#endif

namespace Links {

// The maker's web site (the launcher's Help menu) and the community forum. Reserved
// placeholder domains until the real addresses are known, so the items never send anyone to a
// stranger's site.
inline constexpr const char* MakerWebSite = TQ_MAKER_SITE;
inline constexpr const char* CommunityForum = TQ_FORUM;

// Each game's How to Play page (the benchmark's How to Benchmark).
inline constexpr const char* QuarrowHelp = TQ_HELP_PAGES "quarrow.htm";
inline constexpr const char* BenchmarkHelpPage = TQ_HELP_PAGES "benchmarki.htm";
inline constexpr const char* FrundleHelp = TQ_HELP_PAGES "frundle.htm";
inline constexpr const char* PlimmerHelp = TQ_HELP_PAGES "plimmer.htm";
inline constexpr const char* StrazzoHelp = TQ_HELP_PAGES "strazzo.htm";

}  // namespace Links
