#pragma once

#include <exception>
#include <string>

namespace calc {

// Every fault the calculation raises carries the text the error box shows.
class CalcError : public std::exception {
public:
    explicit CalcError(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    // The whole text, even where the user's text held a NUL character.
    const std::string& message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// A text that is not a number.
class EConvertError : public CalcError {
public:
    using CalcError::CalcError;
};

// Floating-point faults, raised by explicit checks rather than by trapping.
class EInvalidOp : public CalcError {
public:
    EInvalidOp() : CalcError("Invalid floating point operation") {}
};

class EZeroDivide : public CalcError {
public:
    EZeroDivide() : CalcError("Floating point division by zero") {}
};

class EOverflow : public CalcError {
public:
    EOverflow() : CalcError("Floating point overflow") {}
};

} // namespace calc
