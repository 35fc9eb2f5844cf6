#pragma once
// Web addresses the program opens, kept in one place.

namespace Links {

// The maker's web site (the launcher's Help menu).
inline constexpr const char* MakerWebSite = "https://www.orvanta.com/";

}  // namespace Links
