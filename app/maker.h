// The maker's line, web address and support e-mail, each in one place.
#pragma once

#include "app/version.h"

namespace app::maker {

// UTF-8; converted with text::Cz where shown.
inline constexpr const char* kMakerLine = "© Dílna účetních doplňků, 2026";
// Host and path, as the link label shows it; the link opens it with kWebScheme in front.
inline constexpr const char* kWebAddress = "www.doplnky.example";
inline constexpr const char* kWebScheme = "https://";
inline constexpr const char* kSupportEmail = "podpora@doplnky.example";
// Shown in the banner after "Verze ".
inline constexpr const char* kVersion = WIZARD_VERSION_TEXT;

}  // namespace app::maker
