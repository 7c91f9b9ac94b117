#pragma once

// Stored field types that the editor treats apart from plain text.
constexpr int kUrlField = 2;
constexpr int kPasswordField = 4;
constexpr int kDateField = 6;
