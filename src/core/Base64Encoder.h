#pragma once

#include <QString>

// Standard Base64 text of bytes, "=" padded, the text QByteArray::toBase64
// gives, written straight into the string's own characters.
namespace Base64Encoder {

QString encode(const unsigned char* data, qsizetype length);

} // namespace Base64Encoder
