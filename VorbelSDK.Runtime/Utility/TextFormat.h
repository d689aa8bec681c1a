#pragma once
// Composite formatting in the style of the platform's original language, with the invariant
// culture: "{0}", "{1,5}", "{0:N0}", "{0:F2}", "{0:00}", "{0:X2}", "{{" and "}}". Thousands are
// grouped by our own code (",", groups of three), never by the system locale.
//
// Number formats: D[n] (integers), F[n], N[n], X[n] (integers), P[n], G / R / none (shortest text
// that reads back as the value), and custom patterns made of 0, #, '.', ',', '%' with literal text
// around them ("00", "0.0", "#,##0.##", "0%"). Anything else is a FormatError. Rounding works on
// the shortest decimal text of the value (of a float when the value is one), halves away from zero,
// so numbers round the way they read: 2.675 with F2 gives 2.68.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VorbelGames::Utility {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class FormatArg {
public:
    enum class Kind { Integer, Single, Double, Text, Boolean };

    FormatArg(int v) : _kind(Kind::Integer), _integer(v), _bits(32) {}  // NOLINT: implicit by design
    FormatArg(long v) : _kind(Kind::Integer), _integer(v) {}            // NOLINT
    FormatArg(long long v) : _kind(Kind::Integer), _integer(v) {}       // NOLINT
    FormatArg(unsigned v) : _kind(Kind::Integer), _integer(v) {}        // NOLINT
    FormatArg(float v) : _kind(Kind::Single), _real(v) {}               // NOLINT
    FormatArg(double v) : _kind(Kind::Double), _real(v) {}              // NOLINT
    FormatArg(bool v) : _kind(Kind::Boolean), _integer(v) {}            // NOLINT
    FormatArg(const char* v) : _kind(Kind::Text), _text(v) {}           // NOLINT
    FormatArg(std::string_view v) : _kind(Kind::Text), _text(v) {}      // NOLINT
    FormatArg(const std::string& v) : _kind(Kind::Text), _text(v) {}    // NOLINT

    // The argument's text for a format item's format string (empty: its default text).
    std::string ToString(std::string_view format = {}) const;

private:
    Kind _kind;
    long long _integer = 0;
    double _real = 0;
    std::string_view _text;
    int _bits = 64;  // width of the integer type, for hexadecimal of negative values
};

class TextFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
    template <typename... A>
    static std::string Format(std::string_view format, const A&... args) {
        return Format(format, {FormatArg(args)...});
    }

    static std::string FormatInteger(long long value, std::string_view format, int bits = 64);
    // `single`: the value came from a float (its shortest text is a float's).
    static std::string FormatReal(double value, std::string_view format, bool single = false);
    // "1234567" -> "1,234,567" (digits only, no sign).
    static std::string GroupThousands(std::string_view digits);
};

}  // namespace VorbelGames::Utility
