#pragma once
// Failures of the navigation library. NavigationException is a refused navigator request; the
// argument errors are programming errors of the caller (a bad enumeration value, a missing handler).
#include <stdexcept>
#include <string>

namespace VorbelGames::Navigation {

class NavigationException : public std::runtime_error {
public:
    explicit NavigationException(const std::string& message) : std::runtime_error(message) {}
};

// An invalid argument, naming the parameter it concerns.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : ArgumentException(message, std::move(paramName)) {}
};

}  // namespace VorbelGames::Navigation
