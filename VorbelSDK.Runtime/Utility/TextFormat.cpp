/*
 * Turns numbers and composite format strings into text, working on decimal digits. Format copies
 * literal text and hands each item's format to its argument, which goes by kind to FormatInteger
 * or FormatReal. Both first try ParseStandard for a letter with an optional precision and
 * otherwise treat the format as a custom digit pattern. Reals pass through ShortestDigits, so
 * rounding starts from the digits a reader would see rather than from the binary value. No state
 * is kept between calls.
 */
#include "VorbelSDK.Runtime/Utility/TextFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace VorbelGames::Utility {
namespace {

const char* const BAD_FORMAT = "Input string was not in a correct format.";

struct Standard {
    char letter = 0;
    // -1 means no precision was given, which lets each specifier apply its own default, such as
    // two decimals for F.
    int precision = -1;
};

// "N2" -> {N, 2}; false for a custom pattern.
bool ParseStandard(std::string_view f, Standard& out) {
    if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    // Allows two digits of precision at most: "N10" is standard, while "N100" is left to the
    // custom pattern.
    if (f.size() > 3) return false;
    int p = -1;
    for (size_t i = 1; i < f.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
        // The first digit replaces the -1, so "F0" yields 0 while a bare "F" keeps -1.
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
    }
    // Folding the case spares the callers double cases; for hex, FormatInteger looks at the format
    // text again to tell x from X.
    out.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    out.precision = p;
    return true;
}

// The shortest significant digits that read back as |value| (as a float when `single`), and the
// power of ten of the first one: 0.0125 -> {"125", -2}.
void ShortestDigits(double value, bool single, std::string& digits, int& exponent) {
    char buf[64];
    // Narrowing to float first matters: 0.1f printed as a double would give 0.10000000149011612.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(value)),
                                    std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    // 0.0125 arrives as "1.25e-02": without the point the digits are 125, and the text after the e
    // gives -2.
    auto e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e))
        if (c != '.') digits += c;
    exponent = std::stoi(std::string(s.substr(e + 1)));
}

// Fixed-point digits of |value| rounded to `decimals`: integer and fraction parts. Rounding works
// on the shortest decimal text of the value, halves away from zero, so numbers round the way
// they read: 2.675 gives 2.68 and 3.55f gives 3.6.
void FixedDigits(double value, int decimals, bool single, std::string& integer, std::string& fraction) {
    std::string digits;
    int exponent = 0;
    if (value == 0) {
        digits = "0";
    } else {
        ShortestDigits(value, single, digits, exponent);
    }
    std::string exact;  // every fraction digit the text has
    if (exponent >= 0) {
        // An exponent of 3 means four integer digits: 1500 has only the digits "15" and is filled
        // up to "1500".
        const auto intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');
        integer = digits.substr(0, intLen);
        exact = digits.substr(intLen);
    } else {
        integer = "0";
        // For 0.0125 the exponent -2 puts one zero before "125", making the fraction "0125".
        exact = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    const auto keep = static_cast<size_t>(std::max(0, decimals));
    // Ensures that a digit exists at index keep, since that one decides the rounding below.
    if (exact.size() < keep + 1) exact.append(keep + 1 - exact.size(), '0');
    fraction = exact.substr(0, keep);
    if (exact[keep] >= '5') {
        // Carry from the last kept digit leftwards, through the point if needed.
        std::string all = integer + fraction;
        // For 9.996 at two decimals, "999" carries into "1000", which splits into 10 and 00.
        size_t i = all.size();
        while (i > 0) {
            --i;
            if (all[i] == '9') {
                all[i] = '0';
                if (i == 0) all.insert(all.begin(), '1');
            } else {
                ++all[i];
                break;
            }
        }
        // Splits from the right, because the carry may have added a digit on the left.
        integer = all.substr(0, all.size() - keep);
        fraction = all.substr(all.size() - keep);
    }
}

// An empty part counts as zero too, which Join needs when there are no decimals or a custom
// pattern has dropped the integer 0.
bool AllZero(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

std::string Join(bool negative, const std::string& integer, const std::string& fraction) {
    std::string out;
    // A value that rounds to zero loses its sign: -0.004 at two decimals prints 0.00.
    if (negative && !(AllZero(integer) && AllZero(fraction))) out += '-';
    out += integer;
    if (!fraction.empty()) out += '.' + fraction;
    return out;
}

std::string Shortest(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which therefore prints without a sign.
    if (value == 0) return "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(value, single, digits, exponent);
    std::string out = value < 0 ? "-" : "";
    // Scientific from the type's default precision on, as the original runtime writes them.
    if (exponent >= (single ? 7 : 15) || exponent < -5) {
        // One digit goes before the point and the exponent has at least two: 1.5e-7 becomes
        // 1.5E-07.
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + ex;
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    auto intLen = static_cast<size_t>(exponent + 1);
    // Zeros fill the places the digits don't reach: 1200 has the digits "12" and an integer length
    // of 4.
    if (digits.size() <= intLen) return out + digits + std::string(intLen - digits.size(), '0');
    return out + digits.substr(0, intLen) + "." + digits.substr(intLen);
}

// What a custom pattern asks for: ParseCustom fills it in one pass, and FormatCustom applies it to
// the value.
struct Custom {
    std::string prefix, suffix;
    int minInteger = 0;
    int minFraction = 0, maxFraction = 0;
    bool grouping = false;
    // How many times the value is divided by 1000.
    int scaleThousands = 0;
    bool percent = false;
};

Custom ParseCustom(std::string_view f) {
    if (f.find(';') != std::string_view::npos)
        throw FormatError("Format sections are not supported: " + std::string(f));
    Custom c;
    enum { Prefix, Integer, Fraction, Suffix } part = Prefix;
    bool seenZero = false;
    // Commas whose meaning is still open: a digit placeholder after them turns on grouping, while
    // the end of the integer part makes each one a division by 1000.
    int pendingCommas = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        // Text before the number begins joins the prefix; later text closes the number, as there
        // is room for only one run of digits between prefix and suffix.
        auto literal = [&](std::string_view text) {
            if (part == Prefix) {
                c.prefix += text;
            } else {
                part = Suffix;  // placeholders after this would be an error
                c.suffix += text;
            }
        };
        if (ch == '\'' || ch == '"') {
            auto end = f.find(ch, i + 1);
            if (end == std::string_view::npos) throw FormatError(BAD_FORMAT);
            literal(f.substr(i + 1, end - i - 1));
            // Stops on the closing quote, which the loop's own step then passes.
            i = end;
        } else if (ch == '\\' && i + 1 < f.size()) {
            // Steps past the backslash, so even a 0 or # after it is taken as text.
            literal(f.substr(++i, 1));
        } else if (ch == '0' || ch == '#') {
            if (part == Suffix)
                throw FormatError("Digit placeholders after literal text are not supported: " +
                                  std::string(f));
            if (part == Prefix) part = Integer;
            if (part == Integer) {
                if (pendingCommas > 0) c.grouping = true;
                pendingCommas = 0;
                if (ch == '0') seenZero = true;
                // Each placeholder from the first 0 on is a required digit: "#,##0" requires one,
                // "0#" two.
                if (seenZero) ++c.minInteger;
            } else {
                ++c.maxFraction;
                // A 0 also makes the # places before it required: ".0#" shows one or two decimals,
                // ".#0" always two.
                if (ch == '0') c.minFraction = c.maxFraction;
            }
        } else if (ch == '.' && part != Suffix && part != Fraction) {
            // Commas right before the point scale the value: "0,.0" shows 1500 as 1.5.
            c.scaleThousands += pendingCommas;
            pendingCommas = 0;
            part = Fraction;
        } else if (ch == ',' && part == Integer) {
            ++pendingCommas;
        } else {
            // An unquoted percent sign both scales the value and stays in the text where it
            // stands.
            if (ch == '%') c.percent = true;
            literal(f.substr(i, 1));
        }
    }
    // Commas with no digit or point after them scale as well: "0,K" shows 12345 as 12K.
    c.scaleThousands += pendingCommas;
    return c;
}

std::string FormatCustom(double value, std::string_view f, bool single) {
    Custom c = ParseCustom(f);
    if (c.percent) value *= 100;
    for (int i = 0; i < c.scaleThousands; ++i) value /= 1000;
    std::string integer, fraction;
    // Once scaled, the value is no longer the float that was passed in, so its digits are taken as
    // a double's.
    FixedDigits(value, c.maxFraction, single && !c.percent && c.scaleThousands == 0, integer, fraction);
    // Drops optional zeros only: with "0.0##", 1.5 first gets the fraction "500" and keeps "5".
    while (static_cast<int>(fraction.size()) > c.minFraction && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Clears the lone 0 so that the pattern decides: 0.5 gives .50 with "#.00" but 0.50 with
    // "0.00".
    if (integer == "0") integer.clear();
    if (static_cast<int>(integer.size()) < c.minInteger)
        integer.insert(0, static_cast<size_t>(c.minInteger) - integer.size(), '0');
    // Grouping follows the padding so that filled-in zeros are grouped too: 12 with "0,000" gives
    // 0,012.
    if (c.grouping) integer = TextFormat::GroupThousands(integer);
    return c.prefix + Join(value < 0, integer, fraction) + c.suffix;
}

std::string FormatFixed(double value, int decimals, bool group, bool single) {
    std::string integer, fraction;
    FixedDigits(value, decimals, single, integer, fraction);
    // Groups after rounding, since a carry can lengthen the integer part: 999.996 becomes
    // 1,000.00.
    if (group) integer = TextFormat::GroupThousands(integer);
    return Join(value < 0, integer, fraction);
}

std::string Hex(long long value, int precision, bool upper, int bits) {
    auto u = static_cast<unsigned long long>(value);
    // A negative 32-bit value was sign-extended to 64 bits; the mask makes -1 print as 8 digits
    // instead of 16.
    if (bits == 32) u &= 0xFFFFFFFFull;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, u, 16);
    std::string s(buf, r.ptr);
    if (upper)
        for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Precision is a minimum width: with 4, FF becomes 00FF, and longer values are never cut.
    if (precision > static_cast<int>(s.size())) s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
    return s;
}

}  // namespace

// Expects bare digits without sign or point, so callers add those afterwards.
std::string TextFormat::GroupThousands(std::string_view digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        const size_t left = n - i - 1;
        // Counts the digits still to come, which places commas from the right and none at the end:
        // 1234567 gives 1,234,567.
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string TextFormat::FormatInteger(long long value, std::string_view format, int bits) {
    Standard s;
    if (!ParseStandard(format, s)) {
        if (format.empty()) return std::to_string(value);
        // Custom patterns work on a double, so integers beyond 2^53 may be rounded here, unlike
        // under D, F or N.
        return FormatCustom(static_cast<double>(value), format, false);
    }
    switch (s.letter) {
        case 'G':
        case 'R':
            return std::to_string(value);
        case 'D': {
            // Negates after the cast to unsigned, because the most negative value has no positive
            // counterpart in long long.
            std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                          : static_cast<unsigned long long>(value));
            // Precision counts digits without the sign: -5 with D3 gives -005.
            if (s.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
            return (value < 0 ? "-" : "") + digits;
        }
        case 'X':
            return Hex(value, s.precision, std::isupper(static_cast<unsigned char>(format[0])) != 0, bits);
        case 'F':
        case 'N': {
            // Exact for every 64-bit value, which a double is not.
            std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                          : static_cast<unsigned long long>(value));
            if (s.letter == 'N') digits = GroupThousands(digits);
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // An integer has no fraction to round, so zeros are enough: 12345 with N gives
            // 12,345.00.
            if (decimals > 0) digits += "." + std::string(static_cast<size_t>(decimals), '0');
            return (value < 0 ? "-" : "") + digits;
        }
        default:
            // P is formatted as a real; a letter that FormatReal doesn't know either throws there.
            return FormatReal(static_cast<double>(value), format);
    }
}

std::string TextFormat::FormatReal(double value, std::string_view format, bool single) {
    Standard s;
    if (!ParseStandard(format, s)) {
        if (format.empty()) return Shortest(value, single);
        return FormatCustom(value, format, single);
    }
    // Infinity and NaN have no digits to round, so they print as words whatever the standard
    // letter.
    if (std::isnan(value) || std::isinf(value)) return Shortest(value, single);
    switch (s.letter) {
        case 'G':
        case 'R':
            return Shortest(value, single);
        case 'F':
            return FormatFixed(value, s.precision < 0 ? 2 : s.precision, false, single);
        case 'N':
            return FormatFixed(value, s.precision < 0 ? 2 : s.precision, true, single);
        case 'P':
            // The product is no longer the original float, so it is read as a double; 0.125 gives
            // 12.50 %.
            return FormatFixed(value * 100, s.precision < 0 ? 2 : s.precision, true, false) + " %";
        default:
            // D and X end here as well, since they apply to integers only.
            throw FormatError(std::string("Format specifier was invalid: ") + std::string(format));
    }
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (_kind) {
        case Kind::Integer:
            return TextFormat::FormatInteger(_integer, format, _bits);
        case Kind::Single:
            return TextFormat::FormatReal(_real, format, true);
        case Kind::Double:
            return TextFormat::FormatReal(_real, format, false);
        // Booleans and text ignore the item's format; only alignment, applied later in Format,
        // affects them.
        case Kind::Boolean:
            return _integer ? "True" : "False";
        case Kind::Text:
            return std::string(_text);
    }
    return {};
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    // Gives access by index, which an initializer_list lacks; the pointers stay valid because the
    // list outlives this call.
    std::vector<const FormatArg*> list;
    for (auto& a : args) list.push_back(&a);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError(BAD_FORMAT);
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        // Doubling escapes the brace, so "{{0}}" prints {0} and reads no argument.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so its format can't contain one.
        auto close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatError(BAD_FORMAT);
        std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;
        std::string_view itemFormat;
        // The colon is split off before the comma is sought, because a format such as "#,##0" has
        // commas of its own.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            auto a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // The number must use up the whole text, so "{0,5x}" is rejected rather than read as
            // 5.
            if (r.ec != std::errc() || r.ptr != a.data() + a.size()) throw FormatError(BAD_FORMAT);
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Being unsigned, the index takes no minus sign: "{-1}" fails as malformed, not as out of
        // range.
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size())
            throw FormatError(BAD_FORMAT);
        if (index >= list.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        std::string text = list[index]->ToString(itemFormat);
        const auto width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            std::string pad(width - text.size(), ' ');
            // A positive alignment pads on the left and a negative one on the right; text longer
            // than the width stays whole.
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
    }
    return out;
}

}  // namespace VorbelGames::Utility
