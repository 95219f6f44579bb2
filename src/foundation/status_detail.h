// The detail text shared by all Status values: the latest detail set on any of
// them. Only a Status whose detail flag is set shows it, and formatting any
// message consumes it.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

class StatusDetail {
  public:
    static void Set(const char* text);
    static void Add(const char* text);
    static void Clear();
    // The detail set since the last clearing; empty when there is none.
    static VString Text();
    static bool IsSet();

  private:
    static VString& Shared();
    static bool& SetFlag();
};

}  // namespace pw::foundation
