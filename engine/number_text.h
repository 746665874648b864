#pragma once
// How numbers become texts and texts become numbers, everywhere in Mivera.
// A Number carries its kind (whole, double, single, unset) because the kind
// decides how many digits are written: 15 for double, 7 for single, all for a
// whole number. Writers (SignedText, PlainText) and readers (ReadNumber,
// ParseNumber, IsNumberText) are pure; texts are UTF-8 and every count and
// position below is in characters, not bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mivera {

enum class NumberKind { Whole, Double, Single, Unset };

struct Number {
    NumberKind kind = NumberKind::Unset;
    double value = 0.0; // an unset number counts as 0

    static constexpr Number Whole(long long v) {
        return {NumberKind::Whole, static_cast<double>(v)};
    }
    static constexpr Number Double(double v) { return {NumberKind::Double, v}; }
    static constexpr Number Single(float v) { return {NumberKind::Single, static_cast<double>(v)}; }
    static constexpr Number Unset() { return {}; }

    constexpr bool IsUnset() const { return kind == NumberKind::Unset; }
    friend bool operator==(const Number&, const Number&) = default;
};

// The nearest binary32 value; finite values beyond its range give the largest
// finite one of their sign, so later arithmetic never meets an infinity.
float ToSingle(double value);

// Text with a sign position: "-" or a blank, and no "0" before the point of a
// magnitude below 1 (" 4", " .95", "-.5", " 1E+07").
std::string SignedText(Number number);

// Text without a sign position ("4.7", "0.95", "-9E+07").
std::string PlainText(Number number);

// Like PlainText, but never in exponent form: the significant digits of the
// number's kind followed by zeros up to the decimal point ("22000000").
std::string PositionalText(Number number);

// The lenient reader: drops blanks, tabs and line feeds, reads the longest
// number at the start and ignores the rest; 0 when there is none. Values
// beyond the double range give the largest finite double of their sign.
double ReadNumber(std::string_view text);

// The strict reader: the whole text, blanks at both ends aside, must be one
// number within the double range.
std::optional<double> ParseNumber(std::string_view text);

bool IsNumberText(std::string_view text);

// Plain text operations; only the blank (U+0020) is trimmed.
std::string TrimmedText(std::string_view text);
std::string FirstChars(std::string_view text, std::size_t count);
std::string LastChars(std::string_view text, std::size_t count);
std::size_t TextLength(std::string_view text);

} // namespace mivera
