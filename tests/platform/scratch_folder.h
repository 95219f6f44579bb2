// A private folder for one test: TMPDIR and XDG_CONFIG_HOME point into it
// while it lives, and it is removed with everything in it afterwards. HOME is
// restored too, for tests that change it.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

class ScratchFolder {
  public:
    ScratchFolder() {
        saved_tmpdir_ = Saved("TMPDIR");
        saved_config_ = Saved("XDG_CONFIG_HOME");
        saved_home_ = Saved("HOME");
        std::string base = saved_tmpdir_ && !saved_tmpdir_->empty() ? *saved_tmpdir_ : "/tmp";
        std::string pattern = base + "/pw-test-XXXXXX";
        // Without a folder of its own the test cannot run: falling back to the
        // base would remove everything in it afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "cannot make a scratch folder in %s\n", base.c_str());
            std::abort();
        }
        root_ = pattern;
        std::filesystem::create_directories(TempDir());
        std::filesystem::create_directories(ConfigDir());
        setenv("TMPDIR", TempDir().c_str(), 1);
        setenv("XDG_CONFIG_HOME", ConfigDir().c_str(), 1);
    }

    ~ScratchFolder() {
        Restore("TMPDIR", saved_tmpdir_);
        Restore("XDG_CONFIG_HOME", saved_config_);
        Restore("HOME", saved_home_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Root() const { return root_; }
    std::string TempDir() const { return root_ + "/tmp"; }
    std::string ConfigDir() const { return root_ + "/config"; }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

    // Writes `content` to the file `name` in the folder; answers its path.
    std::string Write(const std::string& name, const std::string& content) const {
        std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Everything in a file ("" when it cannot be read).
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

  private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::string root_;
    std::optional<std::string> saved_tmpdir_;
    std::optional<std::string> saved_config_;
    std::optional<std::string> saved_home_;
};
