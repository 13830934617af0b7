#pragma once
// A small stand-in for Google Benchmark in the browser build, for which there is no build of the
// library: the part of its interface that the benchmarks run in WebAssembly too use
// (bench/evaluation). Each benchmark runs, doubling its iterations, until a run lasts half a
// second, and prints its time per iteration; node runs the result:
//   node build/web/bench/evaluation/bench_evaluation.js
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace benchmark {

class State {
  public:
    explicit State(long iterations) : left_(iterations) {}

    // `for (auto _ : state)`: a variable of this type never counts as unused.
    struct __attribute__((unused)) Iteration {};
    struct Iterator {
        State* state;
        bool operator!=(const Iterator&) const { return state->left_ > 0; }
        void operator++() { --state->left_; }
        Iteration operator*() const { return {}; }
    };
    Iterator begin() { return {this}; }
    Iterator end() { return {this}; }

  private:
    long left_;
};

// Keeps the compiler from dropping the computation of `value`: its address escapes.
template <class T>
void DoNotOptimize(const T& value) {
    static const void* volatile sink = nullptr;
    sink = &value;
}

using Function = void (*)(State&);

inline std::vector<std::pair<std::string, Function>>& registered() {
    static std::vector<std::pair<std::string, Function>> all;
    return all;
}

inline bool register_benchmark(const char* name, Function f) {
    registered().emplace_back(name, f);
    return true;
}

inline int run_all() {
    using Clock = std::chrono::steady_clock;
    for (const auto& [name, f] : registered()) {
        for (long n = 1;; n *= 2) {
            State state(n);
            const auto start = Clock::now();
            f(state);
            const std::chrono::duration<double, std::nano> took = Clock::now() - start;
            if (took.count() >= 5e8 || n >= (1L << 30)) {
                std::printf("%-24s %12.0f ns  (%ld iterations)\n", name.c_str(),
                            took.count() / static_cast<double>(n), n);
                break;
            }
        }
    }
    return 0;
}

}  // namespace benchmark

#define BENCHMARK(f) [[maybe_unused]] static const bool benchmark_##f = ::benchmark::register_benchmark(#f, f)
#define BENCHMARK_MAIN()               \
    int main() {                       \
        return ::benchmark::run_all(); \
    }
