/*
 * Defines the two file type constants and passes both to the platform's registry.
 */
#include "core/FileTypes.h"

namespace FileTypes {

const platform::FileType pText{"text", "", "TEXT", "R*ch"};
const platform::FileType pTQL{"TQL", "TQLP", "", ""};

void Register() {
  platform::RegisterFileType(pText);
  platform::RegisterFileType(pTQL);
}

}  // namespace FileTypes
