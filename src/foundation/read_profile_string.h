// ReadProfileString: a value of an initialisation file, whatever its length.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

// The value of key in section of the named initialisation file, or of WIN.INI
// when file is null; the empty text when absent. The first read uses a buffer
// of initialSize characters (256 when 0); a value that may have been cut is
// read again with 256 more.
VString ReadProfileString(const char* file, const char* section, const char* key,
                          int initialSize = 0);

}  // namespace pw::foundation
