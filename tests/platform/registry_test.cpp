/*
 * Checks a registry kept in a text file, through the Reg calls and through RegistryStore directly.
 * The RegistryTest fixture gives each test its own configuration folder, so keys written by one
 * test are not found by the next. Most tests write values, reach them again through an opened key
 * and compare status codes, sizes and bytes. The last test needs no file: it feeds text to a store
 * in memory and turns it back into text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/registry.h"
#include "platform/kernel/registry_store.h"
#include "scratch_folder.h"

using namespace win;

namespace {

class RegistryTest : public testing::Test {
  protected:
    // A key that exists without a default value gives "", while a missing key gives "<missing>".
    // The status stays in last_status_ so a test can check which error it was.
    std::string DefaultText(HKEY key, const char* subkey) {
        char buffer[256] = "unchanged";
        LONG size = sizeof buffer;
        last_status_ = RegQueryValueA(key, subkey, buffer, &size);
        return last_status_ == ERROR_SUCCESS ? buffer : "<missing>";
    }

    std::string FileText() {
        std::ifstream in(RegistryFilePath());
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    ScratchFolder scratch_;
    LSTATUS last_status_ = 0;
};

TEST_F(RegistryTest, DefaultValuesRoundTripThroughTheFile) {
    const char* command = R"("C:\Games\pw.exe" "%1")";
    // The size passed is 0, yet the whole command is read back below, so the length comes from the
    // string's terminator and not from this argument.
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "Piecewrangler_Puzzle\\shell\\open\\command", REG_SZ,
                           command, 0),
              ERROR_SUCCESS);
    EXPECT_EQ(RegistryFilePath(), scratch_.ConfigDir() + "/piecewrangler/registry.txt");
    EXPECT_NE(FileText().find("[HKEY_CLASSES_ROOT\\Piecewrangler_Puzzle\\shell\\open\\command]"),
              std::string::npos);

    HKEY key = nullptr;
    // Names are matched without regard to case, both here and in the subkey path below.
    ASSERT_EQ(RegOpenKeyA(HKEY_CLASSES_ROOT, "piecewrangler_puzzle", &key), ERROR_SUCCESS);
    EXPECT_EQ(DefaultText(key, "SHELL\\open\\command"), command);
    EXPECT_EQ(DefaultText(key, nullptr), "");  // a key without a default value
    EXPECT_EQ(DefaultText(key, "CurVersion"), "<missing>");
    EXPECT_EQ(last_status_, static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first close ended the handle, so a second one is refused.
    EXPECT_EQ(RegCloseKey(key), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));
}

TEST_F(RegistryTest, QuerySizesAndShortBuffers) {
    RegSetValueA(HKEY_CURRENT_USER, "Software\\Classes\\X\\CurVersion", REG_SZ, "260", 0);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Classes\\X", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    LONG size = 0;
    EXPECT_EQ(RegQueryValueA(key, "CurVersion", nullptr, &size), ERROR_SUCCESS);
    // Sizes count the terminator: "260" needs 4 bytes. A null buffer asks for the size alone.
    EXPECT_EQ(size, 4);
    char small[3];
    // The size is read as the buffer's capacity and overwritten with the size needed, so it has to
    // be set again before each call.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueA(key, "CurVersion", small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4);
    RegCloseKey(key);
}

TEST_F(RegistryTest, NamedValuesKeepTheirTypesAndBytes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const DWORD number = 0x01020304;
    // These bytes include a zero, a line break and a quote, which would break up a line of the
    // file if they were written as they are.
    const BYTE blob[] = {0, 0xFF, '\n', '"'};
    const char text[] = "line1\nline2 \"quoted\" \\ [x]";
    RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegSetValueExA(key, "Blob", 0, REG_BINARY, blob, sizeof blob);
    // The size of the array includes the terminating zero, and that byte is expected back as part
    // of the value.
    RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegSetValueExA(key, "Empty", 0, REG_BINARY, nullptr, 0);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "software\\test", &key), ERROR_SUCCESS);
    // The number comes back as its bytes in memory, lowest first: 0x01020304 gives 04 03 02 01.
    // Two of the names differ in case from those written, to show that value names ignore it as
    // well.
    struct Expect {
        const char* name;
        DWORD type;
        std::string bytes;
    } cases[] = {
        {"number", REG_DWORD, std::string("\x04\x03\x02\x01", 4)},
        {"BLOB", REG_BINARY, std::string(reinterpret_cast<const char*>(blob), sizeof blob)},
        {"Text", REG_SZ, std::string(text, sizeof text)},
        {"Empty", REG_BINARY, ""},
    };
    for (const Expect& c : cases) {
        DWORD type = 0;
        BYTE data[64];
        DWORD size = sizeof data;
        ASSERT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, data, &size), ERROR_SUCCESS)
            << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), c.bytes) << c.name;
    }
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Absent", nullptr, nullptr, nullptr, &size),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegDeleteValueA(key, "Blob"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(key, "Blob", nullptr, nullptr, nullptr, &size),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeletingAKeyWithSubkeysIsRefused) {
    HKEY key = nullptr;
    // Creating the deepest key creates A and A\B too. A key can be deleted only when it has no
    // subkeys, so C has to go before B.
    RegCreateKeyA(HKEY_CURRENT_USER, "A\\B\\C", &key);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B"), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B\\C"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "A\\B", &key),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B"), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
}

TEST_F(RegistryTest, NamesThatCouldForgeLinesAreRefused) {
    // Written as it stands, this name would close its own header line and start a second one under
    // HKEY_LOCAL_MACHINE. The lookup of "Evil" below confirms that no such key came about.
    EXPECT_EQ(RegSetValueA(HKEY_CURRENT_USER, "X]\n[HKEY_LOCAL_MACHINE\\Evil", REG_SZ, "v", 0),
              ERROR_BADKEY);
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, "Safe", &key);
    const BYTE value[] = "v";
    EXPECT_EQ(RegSetValueExA(key, "name\n@", 0, REG_SZ, value, 2),
              static_cast<LSTATUS>(ERROR_INVALID_PARAMETER));
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Evil", &key),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "\\Leading", &key), ERROR_BADKEY);
}

TEST_F(RegistryTest, PredefinedKeysOpenThemselvesAndUnknownHandlesFail) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, nullptr, &key), ERROR_SUCCESS);
    // Opening a predefined key without a subkey gives back the same handle, not a new one.
    EXPECT_EQ(key, HKEY_CURRENT_USER);
    HKEY bogus = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x1234));
    EXPECT_EQ(RegOpenKeyA(bogus, "x", &key), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));
    // RegSetValueA accepts only REG_SZ, so any other type is an invalid parameter.
    EXPECT_EQ(RegSetValueA(HKEY_CURRENT_USER, "x", REG_DWORD, "1", 0),
              static_cast<LSTATUS>(ERROR_INVALID_PARAMETER));
}

TEST(RegistryStoreTest, TextFormSurvivesAndBadLinesAreSkipped) {
    RegistryStore store;
    // A line that cannot be read is skipped and reading goes on with the next. A dword needs all
    // eight digits, so "Bad" is dropped, while 0000002a is 42, stored lowest byte first. In text
    // \x09 becomes a tab and a terminating zero is added. The number in hex(7) is the value's
    // type.
    store.FromText(
        "; comment\n"
        "[HKEY_CURRENT_USER\\Software\\Pw]\n"
        "@=sz:\"tab\\x09end\"\n"
        "\"Count\"=dword:0000002a\n"
        "\"Bad\"=dword:12\n"
        "garbage line\n"
        "\"Raw\"=hex(7):61,00,00\n"
        "[]\n"
        "\"Orphan\"=sz:\"x\"\n");
    ASSERT_NE(store.FindValue("hkey_current_user\\software\\pw", ""), nullptr);
    EXPECT_EQ(store.FindValue("HKEY_CURRENT_USER\\Software\\Pw", "")->data,
              (std::vector<BYTE>{'t', 'a', 'b', '\t', 'e', 'n', 'd', 0}));
    EXPECT_EQ(store.FindValue("HKEY_CURRENT_USER\\Software\\Pw", "count")->data,
              (std::vector<BYTE>{42, 0, 0, 0}));
    EXPECT_EQ(store.FindValue("HKEY_CURRENT_USER\\Software\\Pw", "Bad"), nullptr);
    EXPECT_EQ(store.FindValue("HKEY_CURRENT_USER\\Software\\Pw", "Raw")->type, 7u);
    // The text has no header for the root alone; a key below it is enough for the root to count as
    // present.
    EXPECT_TRUE(store.HasKey("HKEY_CURRENT_USER"));

    // Text that has been through the store once must come out the same the second time, so saving
    // and loading again changes nothing.
    RegistryStore again;
    again.FromText(store.ToText());
    EXPECT_EQ(again.ToText(), store.ToText());
}

}  // namespace
