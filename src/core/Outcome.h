#pragma once
// What a step of the core gives back: its value, or the failure that stopped
// it. The failures of the program name the input whose number is out of range.
#include <utility>
#include <variant>

namespace velmira {

// The two typed inputs, by what they mean.
enum class Input { Latitude, LongitudeDiff };

template <class Value, class Failure>
class Outcome {
public:
    Outcome(const Value& value) : v_(std::in_place_index<0>, value) {}
    Outcome(Value&& value) : v_(std::in_place_index<0>, std::move(value)) {}
    Outcome(const Failure& failure) : v_(std::in_place_index<1>, failure) {}
    Outcome(Failure&& failure) : v_(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return v_.index() == 0; }
    const Value& value() const { return std::get<0>(v_); }
    Value& value() { return std::get<0>(v_); }
    const Failure& failure() const { return std::get<1>(v_); }

private:
    std::variant<Value, Failure> v_;
};

}  // namespace velmira
