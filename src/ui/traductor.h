// Traductor: the language dictionary. Every user-visible text is looked up by type,
// number, variant and context in a ".dix" file; a missing text falls back along a fixed
// chain, a text can redirect to another ("#t,n"), and Spanish and Catalan plurals are
// built by rule when the dictionary leaves them out.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/status.h"
#include "foundation/vstring.h"
#include "ui/dix_index.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class Traductor {
  public:
    // Text types.
    static constexpr int kGeneral = 1;
    static constexpr int kLabel = 2;
    static constexpr int kError = 3;
    static constexpr int kControl = 4;
    static constexpr int kIdentity = 5;

    // Contexts with a fallback rule.
    static constexpr int kContextVariant = 16;
    static constexpr int kContext32 = 32;
    static constexpr int kContextTip = 48;
    static constexpr int kContextPlural = 64;
    static constexpr int kContext80 = 80;

    // Lookup flags.
    static constexpr int kReportMissing = 0x01;
    static constexpr int kExactOnly = 0x02;

    static constexpr int kVersionTextId = 199;

    Traductor();
    ~Traductor();
    Traductor(const Traductor&) = delete;
    Traductor& operator=(const Traductor&) = delete;

    // Loads the file at path; without one, base name + language code + ".dix" in the
    // program's folder. Failures are reported and leave the dictionary empty.
    bool Load(const char* path = nullptr);
    // Loads like Load, answering a failure instead of reporting it.
    Status Read(const char* path = nullptr);
    bool IsLoaded() const { return !index_.Empty(); }

    void SetLanguage(const char* code) { language_ = code; }
    void SetBaseName(const char* name) { baseName_ = name; }
    // 0 accepts every version; start-up asks for 200 (2.00).
    void SetRequiredVersion(uint16_t version) { requiredVersion_ = version; }
    const VString& BaseName() const { return baseName_; }
    const VString& Path() const { return path_; }
    // The version of the loaded file x 100.
    uint16_t FileVersion() const { return fileVersion_; }

    // The language code, or the last three characters of the base name when none is set.
    VString Language() const;

    // The text of an address; never null. Long texts, plurals and @IDA replacements live in
    // buffers that the next such answer overwrites.
    const char* Lookup(int tip, int id, int atm = 0, int ctx = 0, int flags = 0);

    // The entries in file order, for listing a dictionary.
    int EntryCount() const { return index_.Count(); }
    int32_t EntryKey(int slot) const { return index_.KeyAt(slot); }
    const char* EntryText(int slot);

  private:
    struct Address {
        int tip, id, atm, ctx;
    };

    const char* Find(const Address& a, int flags, int depth);
    const char* FoundText(int slot, const Address& a, int flags, int depth);
    const char* Fallback(const Address& a, int flags, int depth);
    const char* FollowReference(const char* text, const Address& a, int flags, int depth);
    const char* PluralOf(const Address& a, int flags, int depth);
    const char* ReadLongText(uint32_t offset);
    void ReportMissing(const Address& a) const;
    Status VersionError(const char* file, uint16_t version) const;
    VString DefaultPath() const;

    VString language_;
    VString baseName_;
    uint16_t requiredVersion_ = 0;
    uint16_t fileVersion_ = 0;
    DixIndex index_;
    VString path_;
    std::vector<char> longText_;
    VString plural_;
};

// The process-wide dictionary; start-up installs it (null removes it). While one is set it
// is also the foundation's source of error and general texts. Answers the previous one.
Traductor* SetDictionary(Traductor* dictionary);
Traductor* Dictionary();

// Lookups in the process-wide dictionary; empty texts when there is none.
const char* Text(int id);  // every "@IDA" replaced by IdentityText(0)
const char* Label(int id, int atm = 0, int ctx = 0);
const char* ErrorText(int code);  // "Error #<code>" without a loaded dictionary
const char* ControlText(int id, int ctx = 0);
const char* IdentityText(int id, int ctx = 0);

}  // namespace pw::ui
