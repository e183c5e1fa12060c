#pragma once

#include "Overflow.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

// One curve of a tool's plot as a function of x: made from any callable taking x and giving a
// CValue (overflowed where the tool's computation overflowed, and the plot lifts its pen there)
// or a plain number (never overflowed). The plot evaluates runs of samples with one call
// each (Evaluate), so the tool's function is called directly, inlined, inside the run's loop.
class CCurveFunction {
public:
    CCurveFunction() = default;

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, CCurveFunction> &&
             std::invocable<const F&, double>)
        CCurveFunction(F f) // implicit: a tool hands its lambda as the curve
        : m_run([f = std::move(f)](std::span<const double> xs, CValue* values) {
              for (std::size_t i = 0; i < xs.size(); ++i) {
                  values[i] = AsValue(f(xs[i]));
              }
          }) {}

    // A curve function from a callable that evaluates a whole run, (xs, values) -> void, for a
    // tool whose values come quicker so (its settings read once a run).
    template <class Run> static CCurveFunction ForRuns(Run run) {
        CCurveFunction f;
        f.m_run = [run = std::move(run)](std::span<const double> xs, CValue* values) {
            run(xs, std::span<CValue>(values, xs.size()));
        };
        return f;
    }

    explicit operator bool() const { return static_cast<bool>(m_run); }

    // The value at x.
    CValue operator()(double x) const {
        CValue value;
        m_run(std::span<const double>(&x, 1), &value);
        return value;
    }

    // The values at xs, in order, into values (at least as many).
    void Evaluate(std::span<const double> xs, std::span<CValue> values) const {
        m_run(xs, values.data());
    }

private:
    static CValue AsValue(const CValue& value) { return value; }
    static CValue AsValue(double value) { return {value}; }

    std::function<void(std::span<const double>, CValue*)> m_run;
};
