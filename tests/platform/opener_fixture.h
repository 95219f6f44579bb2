// A recording opener: while one lives, the desktop's opener (PW_OPENER) is a
// script that writes its argument count and each argument on a line of its
// own, so a test reads back exactly what an open handed over.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "scratch_folder.h"

class RecordingOpener {
  public:
    explicit RecordingOpener(const ScratchFolder& scratch) : log_(scratch.Path("opener.log")) {
        std::string script = scratch.Path("opener.sh");
        std::ofstream(script)
            << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > " << log_
            << ".part && mv " << log_ << ".part " << log_ << "\n";
        chmod(script.c_str(), 0755);
        setenv("PW_OPENER", script.c_str(), 1);
    }
    ~RecordingOpener() { unsetenv("PW_OPENER"); }

    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // What the opener received, once it has run (waits up to 5 s; "" when it
    // never ran). Reading it makes room for the next run.
    std::string Log() {
        for (int i = 0; i < 500 && !std::filesystem::exists(log_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log_);
        std::stringstream all;
        all << in.rdbuf();
        std::filesystem::remove(log_);
        return all.str();
    }

  private:
    std::string log_;
};
