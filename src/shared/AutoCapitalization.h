#pragma once

namespace platform {
class TextField;
}

// The capitalisation a phone keyboard gives a text field, done as the user
// types: 0 none, 1 the first letter of every word, 2 the first letter of
// every sentence.
namespace AutoCapitalization {

void install(platform::TextField* field, int type);

} // namespace AutoCapitalization
