#pragma once
// The folder the screenshots tool writes its PNG files to (its one argument).
#include <string>

namespace shots {

const std::string& Dir();

}  // namespace shots
