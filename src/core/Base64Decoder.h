#pragma once

#include <QStringView>

// Lenient decoding of standard Base64 text: characters outside the alphabet
// are skipped, the first "=" ends the text and a trailing incomplete group
// is dropped.
namespace Base64Decoder {

// Room decode may fill for a text of the given length.
qsizetype capacity(qsizetype textLength);

// Decodes text into out (capacity bytes) and returns the byte count.
qsizetype decode(QStringView text, unsigned char* out);

} // namespace Base64Decoder
