// pow, exp, log and expm1 for work that is done at every pixel. MinGW's own are x87 code, several times slower than
// these, which take a run of values at a time and are the same code in every build.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>

namespace tonvale {

// Each function takes one value, for a table, or replaces a run of values. The two agree but for the last bits of a
// double, and on every edge: zeros, negatives, infinities, NaN, overflow and underflow.

struct Log {
    double operator()(double x) const { return std::log(x); }
    void operator()(std::span<double> values) const;
};

struct Exp {
    double operator()(double x) const { return std::exp(x); }
    void operator()(std::span<double> values) const;
};

struct Expm1 {
    double operator()(double x) const { return std::expm1(x); }
    void operator()(std::span<double> values) const;
};

struct Power {
    double operator()(double x) const { return std::pow(x, exponent); }
    void operator()(std::span<double> values) const;

    double exponent;
};

// function(argument(i)) for each i below `count`, to be read in rising order. They are worked out a run ahead of the
// reader, who may therefore overwrite what an argument came from. An argument is a double, or a struct of doubles.
template <class Function, class Argument>
class InRuns {
public:
    using Value = std::invoke_result_t<Argument&, size_t>;
    static_assert(sizeof(Value) % sizeof(double) == 0);

    InRuns(size_t count, Function function, Argument argument)
        : count_(count), function_(function), argument_(argument) {}

    Value operator()(size_t index) {
        if (index >= end_) StartRun(index);
        return run_[index - first_];
    }

private:
    static constexpr size_t kLength = 128;
    static constexpr size_t kDoubles = sizeof(Value) / sizeof(double);

    // Out of line, which leaves the reading small enough to be inlined.
    [[gnu::noinline]] void StartRun(size_t first) {
        const size_t length = std::min(kLength, count_ - first);
        for (size_t i = 0; i < length; ++i) run_[i] = argument_(first + i);
        function_(std::span(reinterpret_cast<double*>(run_), kDoubles * length));
        first_ = first;
        end_ = first + length;
    }

    size_t count_;
    Function function_;
    Argument argument_;
    size_t first_ = 0;
    size_t end_ = 0;
    Value run_[kLength] = {};
};

// out[i] = function(argument(i)), taken in double.
template <class Function, class Argument>
void StoreFloats(std::span<float> out, Function function, Argument argument) {
    InRuns results(out.size(), function, argument);
    for (size_t i = 0; i < out.size(); ++i) out[i] = float(results(i));
}

template <class Function>
void ApplyToFloats(std::span<float> values, Function function) {
    StoreFloats(values, function, [values](size_t i) { return double{values[i]}; });
}

}  // namespace tonvale
