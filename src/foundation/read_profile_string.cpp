/*
 * Reads a profile value through a buffer that grows until the text no longer fills it or the
 * VString limit is reached.
 */
#include "foundation/read_profile_string.h"

#include "platform/kernel/profile.h"

namespace pw::foundation {

namespace {

constexpr int kGrowth = 256;

int ReadInto(VString& value, const char* file, const char* section, const char* key, int size) {
    value.Reserve(size);
    win::DWORD length = win::GetPrivateProfileStringA(section, key, "", value.Buffer(),
                                                      static_cast<win::DWORD>(size), file);
    value.SetLength(static_cast<int>(length));
    return static_cast<int>(length);
}

}  // namespace

VString ReadProfileString(const char* file, const char* section, const char* key, int initialSize) {
    // A negative initialSize also falls back to 256.
    int size = initialSize > 0 ? initialSize : kGrowth;
    if (size > VString::kMaxLength) size = VString::kMaxLength;
    VString value;
    // A cut value comes back one character short of the buffer size. So 255 from a 256 buffer may
    // be incomplete and leads to a read with 512, while 254 is accepted.
    int length = ReadInto(value, file, section, key, size);
    // The VString limit ends the growth: a longer value is cut to it.
    while (length + 1 >= size && size < VString::kMaxLength) {
        size = size + kGrowth < VString::kMaxLength ? size + kGrowth : VString::kMaxLength;
        length = ReadInto(value, file, section, key, size);
    }
    return value;
}

}  // namespace pw::foundation
