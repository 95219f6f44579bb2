// Dictionary lookups: an exact short text, a fallback through contexts, a rule-built plural
// and a long text read from the file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/dix_source.h"
#include "ui/dix_writer.h"
#include "ui/traductor.h"

using namespace pw::ui;

namespace {

// Times four kinds of dictionary lookup against one generated dictionary. BenchDictionary builds
// an image in memory, writes it to a temporary file and loads that file. Shared creates it on
// first use, before the timed loop, and hands the same instance to every benchmark.
constexpr int kEntries = 2000;

class BenchDictionary {
  public:
    BenchDictionary() {
        DixSource source;
        for (int id = 1; id <= kEntries; ++id) {
            // Only context 0 is stored, so lookups that ask for another context find no exact
            // entry.
            source.entries.push_back({2, static_cast<int16_t>(id), 0, 0, "pieza"});
        }
        source.entries.push_back({1, 30000, 0, 0, std::string(3000, 'x')});
        const std::vector<uint8_t> image = BuildDixImage(source);
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/benchcas-XXXXXX";
        // mkstemp replaces the X's inside path_ itself, so path_ then holds the real name for Load
        // and the destructor.
        const int fd = mkstemp(path_.data());
        if (fd < 0 || write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
            std::abort();
        }
        close(fd);
        dictionary_.SetLanguage("cas");
        if (!dictionary_.Load(path_.c_str())) std::abort();
    }
    // The file stays until the process ends, because long texts are read from it during lookups.
    ~BenchDictionary() { std::remove(path_.c_str()); }
    Traductor& Get() { return dictionary_; }

  private:
    std::string path_;
    Traductor dictionary_;
};

Traductor& Shared() {
    static BenchDictionary dictionary;
    return dictionary.Get();
}

void BM_ExactShortText(benchmark::State& state) {
    Traductor& dictionary = Shared();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Lookup(2, id));
        // Cycles through ids 1 to 2000: after 2000, 2000 % 2000 + 1 gives 1 again.
        id = id % kEntries + 1;
    }
}
BENCHMARK(BM_ExactShortText);

void BM_ContextFallback(benchmark::State& state) {
    Traductor& dictionary = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.Lookup(4, 700, 3, 32));
}
BENCHMARK(BM_ContextFallback);

void BM_RulePlural(benchmark::State& state) {
    Traductor& dictionary = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.Lookup(2, 700, 0, 64));
}
BENCHMARK(BM_RulePlural);

void BM_LongTextFromFile(benchmark::State& state) {
    Traductor& dictionary = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.Lookup(1, 30000));
}
BENCHMARK(BM_LongTextFromFile);

}  // namespace
