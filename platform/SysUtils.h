// Text and number conversions, and the exceptions the program raises.
//
// This half of the platform layer is plain C++ (no toolkit), so the conversion
// core can use it without a toolkit. Strings are UTF-8 std::string throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

// Every failure the program reports carries a message meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// A text that is not a whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Reads a signed 32-bit whole number.
//
// Accepted: leading blanks (spaces), one optional "+" or "-", then either
// decimal digits within the signed 32-bit range, or hexadecimal digits
// (either case) after "$", "x", "X", "0x" or "0X", with at most eight
// significant digits, taken as a 32-bit pattern ("$FFFFFFFF" is -1).
// Nothing may follow the digits. Anything else throws EConvertError with
// the message "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& S);

// The same reading without the exception: false when the text is refused.
bool TryStrToInt(const std::string& S, std::int32_t& Value);

// Decimal text: a "-" before negative values, no separators.
std::string IntToStr(std::int32_t Value);

// A text field's contents, UTF-16 as the toolkits hold them, as the program
// reads them: UTF-8 with nothing changed or lost. A NUL stays one, and a
// surrogate that is not half of a pair becomes the three bytes UTF-8 would
// give its code, which no reader of UTF-8 takes for a character: such a
// text is never read as a number.
std::string TextoDeUtf16(const char16_t* Unidades, std::size_t Cuantas);
