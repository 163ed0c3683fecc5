#pragma once
// The stored form of a level file: the DES-CBC encipherment (PKCS#7 padding, key and IV both the ASCII
// bytes of the level-file key) of the UTF-8 XML text, written as hexadecimal byte pairs joined by "-".
#include <optional>
#include <string>
#include <string_view>

class EncryptData {
public:
    // The plain text of a stored file. Each "-"-separated piece is one or two hexadecimal digits of
    // either case, with any white space around it (so a line break at the end does no harm). Nothing
    // when a piece is not hexadecimal, the key is not 8 ASCII characters, or the cipher text does not
    // decipher with this key (bad length or padding); `error` then says which, without the key.
    static std::optional<std::string> DecryptString(std::string_view input, std::string_view sKey,
                                                    std::string* error = nullptr);
    // The stored form of `input`: upper-case two-digit numbers joined by "-". Nothing when the key is
    // not 8 ASCII characters.
    static std::optional<std::string> EncryptString(std::string_view input, std::string_view sKey,
                                                    std::string* error = nullptr);
};
