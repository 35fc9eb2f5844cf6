#pragma once
// The program's two file types, registered at start-up.

#include "platform/base/FileType.h"

namespace FileTypes {

extern const platform::FileType pText;  // "text": registered only
extern const platform::FileType pTQL;   // "TQL": the type of every data file

void Register();  // may run more than once

}  // namespace FileTypes
