// The normal build's stand-in for libFuzzer's driver: runs a harness over
// its seed corpus, then over a fixed number of deterministic mutations of
// it, so the test command replays every known input and explores a little
// around them in seconds. scripts/fuzz builds the same harnesses with real
// libFuzzer for long runs.
//
//   pcp_fuzz_<name> [--runs N] [--seed S] [--timeout SECONDS] FILE_OR_DIR...
//
// An input that crashes or hangs is written to crash-<name>-<n> in the
// working folder (ASan's report or the watchdog says so), ready to be moved
// into the corpus once fixed.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<uint8_t>;

// The input under test, kept where the crash handlers can reach it.
const Bytes* gCurrent = nullptr;
std::string gCrashName = "crash";

void saveCurrentInput() {
  if (!gCurrent) return;
  const std::string path = gCrashName + "-" + std::to_string(::getpid());
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(gCurrent->data(), 1, gCurrent->size(), file);
    std::fclose(file);
    std::fprintf(stderr, "fuzz replay: the failing input is in %s\n", path.c_str());
  }
}

void onTimeout(int) {
  static const char message[] = "fuzz replay: an input ran past the time limit (hang)\n";
  (void)!::write(2, message, sizeof message - 1);
  saveCurrentInput();
  std::_Exit(3);
}

// A harness that finds a broken rule aborts; keep its input, then die of it.
void onAbort(int) {
  saveCurrentInput();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

void onTerminate() {
  std::fprintf(stderr, "fuzz replay: an exception left the harness\n");
  std::abort();
}

// xorshift64*: the same mutations on every machine and every run.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  size_t below(size_t n) { return n ? size_t(next() % n) : 0; }

 private:
  uint64_t state_;
};

// Pieces that matter to the code under test: quotes, comments, separators,
// parameter marks, LIKE wildcards, pt-BR number and date punctuation.
const char* const kInteresting[] = {"'",  "\"", "''", "--", "/*", "*/", ";",      ":",       ":=",  "(",  ")",
                                    "%",  "_",  "\\", "*",  ",",  ".",  "/",      " ",       "\n",  "0",  "9",
                                    "-",  "+",  "e9", "BEGIN ", " END;", "NEXTVAL", "ZELTA.", "\xc3\xa9", "\0"};

Bytes mutate(const std::vector<Bytes>& corpus, Random& random) {
  Bytes data = corpus.empty() ? Bytes{} : corpus[random.below(corpus.size())];
  const int steps = 1 + int(random.below(4));
  for (int step = 0; step < steps; ++step) {
    const size_t at = random.below(data.size() + 1);
    switch (random.below(6)) {
      case 0:  // flip one bit
        if (!data.empty()) data[random.below(data.size())] ^= uint8_t(1u << random.below(8));
        break;
      case 1:  // one random byte in
        data.insert(data.begin() + at, uint8_t(random.next()));
        break;
      case 2:  // a run out
        if (!data.empty()) {
          const size_t from = random.below(data.size());
          const size_t count = 1 + random.below(std::min<size_t>(8, data.size() - from));
          data.erase(data.begin() + from, data.begin() + from + count);
        }
        break;
      case 3: {  // an interesting piece in
        const char* piece = kInteresting[random.below(std::size(kInteresting))];
        const size_t length = piece[0] ? std::strlen(piece) : 1;
        data.insert(data.begin() + at, piece, piece + length);
        break;
      }
      case 4: {  // a slice of another corpus entry in
        if (corpus.empty()) break;
        const Bytes& other = corpus[random.below(corpus.size())];
        if (other.empty()) break;
        const size_t from = random.below(other.size());
        const size_t count = 1 + random.below(other.size() - from);
        data.insert(data.begin() + at, other.begin() + from, other.begin() + from + count);
        break;
      }
      default:  // cut short
        data.resize(at);
        break;
    }
  }
  return data;
}

bool readFile(const std::filesystem::path& path, std::vector<Bytes>& corpus) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void runOne(const Bytes& data, unsigned timeoutSeconds) {
  gCurrent = &data;
  ::alarm(timeoutSeconds);
  LLVMFuzzerTestOneInput(data.data(), data.size());
  ::alarm(0);
  gCurrent = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long runs = 0;
  uint64_t seed = 1;
  unsigned timeout = 10;
  std::vector<Bytes> corpus;
  gCrashName = "crash-" + std::filesystem::path(argv[0]).filename().string();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--timeout" && i + 1 < argc) {
      timeout = unsigned(std::atoi(argv[++i]));
    } else if (std::filesystem::is_directory(arg)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) readFile(file, corpus);
    } else if (!readFile(arg, corpus)) {
      std::fprintf(stderr, "fuzz replay: cannot read %s\n", arg.c_str());
      return 2;
    }
  }
  std::signal(SIGALRM, onTimeout);
  std::signal(SIGABRT, onAbort);
  std::set_terminate(onTerminate);
  __sanitizer_set_death_callback(saveCurrentInput);

  for (const Bytes& input : corpus) runOne(input, timeout);
  Random random(seed);
  for (long run = 0; run < runs; ++run) runOne(mutate(corpus, random), timeout);
  std::printf("fuzz replay: %zu corpus inputs and %ld mutations ran clean\n", corpus.size(), runs);
  return 0;
}
