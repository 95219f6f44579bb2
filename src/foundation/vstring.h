// VString: the program's growable byte string. Length and capacity are 16-bit;
// the text is always zero-terminated, and an empty VString owns nothing.
#pragma once

#include <cstdint>

namespace pw::foundation {

class FileStream;

class VString {
  public:
    // The longest text a VString holds; longer sources are cut to it.
    static constexpr int kMaxLength = 65534;

    VString();
    VString(const char* text, int start = 0, int count = 0);
    VString(std::uint16_t size, char fill);
    VString(const VString& other);
    VString(VString&& other) noexcept;
    ~VString();

    VString& operator=(const VString& other);
    VString& operator=(VString&& other) noexcept;
    VString& operator=(const char* text);
    VString& operator+=(const char* text);
    VString& operator+=(const VString& other);

    // Storage management.
    void Clear();
    void Reserve(int size);
    void Fill(char c, int count);

    // Assignment and concatenation.
    void Assign(const char* text, int start = 0, int count = 0);
    void Assign(const VString& other);
    void AssignText(int textId);
    void Append(const char* text);
    void Append(const VString& other);
    void Append(char c);
    void AppendText(int textId);
    VString Concat(const char* text) const;
    VString ConcatText(int textId) const;
    VString Mid(int start, int count = 0) const;

    // Editing.
    void ReplaceAll(const char* find, const char* replacement);
    void TrimLeft();
    void TrimRight();
    char LastChar() const;
    void EnsureEndsWith(char c);
    void JoinWith(const char* text, char separator);
    long ReadCounted(FileStream& stream);

    // Queries.
    bool Equals(const char* text) const;
    bool IsBlank() const;
    bool operator==(const char* text) const { return Equals(text); }
    bool operator==(const VString& other) const { return Equals(other.data_); }

    const char* Data() const { return data_; }
    const char* c_str() const { return data_; }
    operator const char*() const { return data_; }
    int Length() const { return length_; }
    int Capacity() const { return capacity_; }
    bool OwnsBuffer() const { return capacity_ != 0; }

    // Direct access for code that fills the text itself: Reserve(n), write up to
    // n characters into Buffer(), then SetLength. Never write into the buffer of a
    // VString that owns nothing.
    char* Buffer() { return data_; }
    void SetLength(int length);

  private:
    void Allocate(int bytes);
    void FreeBuffer();
    void GrowKeeping(int bytes);
    void AssignFromOwnBuffer(const char* source, int count);
    void TakeFrom(VString& other);
    int FirstNonBlank() const;
    void ReplaceSameLength(const char* find, const char* replacement);
    void ReplaceResizing(const char* find, const char* replacement);

    std::uint16_t length_;
    std::uint16_t capacity_;
    char* data_;
};

// The one process-wide empty text every empty VString points at.
const char* SharedEmptyText();

}  // namespace pw::foundation
