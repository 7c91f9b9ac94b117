#pragma once

namespace platform {
class TextField;
}

// The look of the text fields on the dark lock screens and wizard pages.
void styleLockField(platform::TextField* field);
